/*
 * Checks that typed settings start from their defaults, go through PlayerPrefs and come back, also
 * after a simulated restart or from unreadable text. Initialise() makes one settings object the
 * source for the static getters and setters, so it has to come first in a test. The stored entries
 * have keys that begin with "settings_", and the tests read or spoil them directly to see both
 * sides of the conversion.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/TestWorld.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/Modules/GameSettingsPrefs/PrefsSettings.h"
#include "support/TestFolder.h"

using namespace Vornay;
using engine::PlayerPrefs;
using Key = PrefsSettings::Key;

namespace {

class PrefsSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder has to be set before Reload(), so that the preferences are read from this
        // test's own folder.
        engine::DataFolder::SetPath(folder.Path());
        PlayerPrefs::Reload();
        settings = engine::Resources::Load<PrefsSettings>("settings/prefs_settings");
        ASSERT_NE(settings, nullptr);
    }
    void TearDown() override {
        PlayerPrefs::Reload();
        engine::DataFolder::SetPath({});
    }
    // Declared before the world, so it is destroyed after it.
    test_support::TestFolder folder;
    engine::TestWorld world;
    PrefsSettings* settings = nullptr;
};

TEST_F(PrefsSettingsTest, FirstStartTakesDefaultsAndWritesNothing) {
    settings->Initialise();
    EXPECT_TRUE(PrefsSettings::GetBool(Key::Vibration));
    EXPECT_FLOAT_EQ(PrefsSettings::GetFloat(Key::Volume), 1.0f);
    EXPECT_FALSE(PlayerPrefs::HasKey("settings_Volume"));
    EXPECT_FALSE(PrefsSettings::HasKey(Key::Vibration));
}

TEST_F(PrefsSettingsTest, ValuesAreStoredInTheirFormAndSurviveARestart) {
    settings->Initialise();
    PrefsSettings::SetBool(Key::Vibration, false);
    PrefsSettings::SetFloat(Key::Volume, 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("settings_Vibration"), "False");
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("settings_Volume"), 0.25f);
    // Save and reload stand in for a restart. Both stored values differ from the defaults, true
    // and 1.0, so a fall back to the defaults would show.
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    settings->Initialise();
    EXPECT_FALSE(PrefsSettings::GetBool(Key::Vibration));
    EXPECT_FLOAT_EQ(PrefsSettings::GetFloat(Key::Volume), 0.25f);
}

TEST_F(PrefsSettingsTest, WrongTypeThrowsAndBadStoredTextFallsBack) {
    settings->Initialise();
    try {
        PrefsSettings::GetInt(Key::Volume);
        // Reached when GetInt() doesn't throw for a float setting.
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Incorrect settings type");
    }
    EXPECT_THROW(PrefsSettings::SetBool(Key::Volume, true), std::invalid_argument);
    // Raw text that is neither true nor false, so Load() takes the default and logs one warning.
    PlayerPrefs::SetString("settings_Vibration", "maybe");
    engine::LogCapture log;
    PrefsSettings::Load();
    EXPECT_TRUE(PrefsSettings::GetBool(Key::Vibration));
    EXPECT_EQ(log.CountOf(engine::LogType::Warning), 1);
}

TEST_F(PrefsSettingsTest, DoublesAndDatesAreStoredCultureFreeAndBadTextsFallBackToTheDefault) {
    using FieldType = PrefsSettings::FieldType;
    PrefsSettings custom;
    custom.settings.settingInfos = {{Key::Vibration, FieldType::DateTime, 0}, {Key::Volume, FieldType::Double, 0}};
    custom.settings.dateTimeSettings = {{"01/02/2020 03:04:05", ""}};
    custom.settings.doubleSettings = {{0.5, 0.0}};
    custom.Initialise();
    // Day 27 can't be read as a month, so a swapped day and month would show.
    const engine::DateTime date(2026, 12, 27, 10, 30, 15);
    PrefsSettings::SetDouble(Key::Volume, 1234.5);
    PrefsSettings::SetDateTime(Key::Vibration, date);
    EXPECT_EQ(PlayerPrefs::GetString("settings_Volume"), "1234.5");
    EXPECT_EQ(PlayerPrefs::GetString("settings_Vibration"), "12/27/2026 10:30:15");
    PrefsSettings::Load();
    EXPECT_DOUBLE_EQ(PrefsSettings::GetDouble(Key::Volume), 1234.5);
    EXPECT_EQ(PrefsSettings::GetDateTime(Key::Vibration), date);

    PlayerPrefs::SetString("settings_Volume", "half");
    PlayerPrefs::SetString("settings_Vibration", "not a date");
    engine::LogCapture log;
    PrefsSettings::Load();
    EXPECT_DOUBLE_EQ(PrefsSettings::GetDouble(Key::Volume), 0.5);
    // The default text has the month first too: 01/02/2020 is 2 January.
    EXPECT_EQ(PrefsSettings::GetDateTime(Key::Vibration), engine::DateTime(2020, 1, 2, 3, 4, 5));
    EXPECT_EQ(log.CountOf(engine::LogType::Warning), 2);
}

}  // namespace
