/*
 * Checks that PlayerPrefs keeps typed values in a JSON file and copes with a file that is damaged
 * or cannot be written. PlayerPrefs and DataFolder are static, so the fixture points them at a
 * temporary folder and drops cached values around each test. Setters change memory, Save writes
 * the file, and Reload forgets memory so that the next access reads the file again. Tests
 * therefore go through Restart when they want to see what was stored and not what is still cached.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/TestFolder.h"
#include "engine/core/Debug.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

using test_support::TestFolder;

namespace fs = std::filesystem;
using namespace engine;

class PlayerPrefsTest : public ::testing::Test {
protected:
    // The path is set before Reload, so values cached from an earlier test are dropped and the
    // next access looks in this test's folder.
    void SetUp() override {
        DataFolder::SetPath(folder_.Path());
        PlayerPrefs::Reload();
    }
    // Forgets this test's values before the path is reset. The folder itself is a member and is
    // destroyed after this method.
    void TearDown() override {
        PlayerPrefs::Reload();
        DataFolder::SetPath({});
    }

    std::string FileText() const {
        FileReadResult read = FileSystem::ReadAll(folder_ / std::string(PlayerPrefs::kFileName));
        return std::string(read.bytes.begin(), read.bytes.end());
    }

    // Saves and starts over from the file, as a restart does.
    static void Restart() {
        // A failed ASSERT leaves only this function, so Reload is skipped and the calling test
        // goes on with the values still in memory.
        ASSERT_TRUE(PlayerPrefs::Save());
        PlayerPrefs::Reload();
    }

    TestFolder folder_;
};

TEST_F(PlayerPrefsTest, TypedValuesSurviveARestart) {
    EXPECT_FALSE(PlayerPrefs::HasKey("FIRST_LAUNCH"));
    PlayerPrefs::SetInt("FIRST_LAUNCH", 1);
    PlayerPrefs::SetFloat("settings_Volume", 0.3f);
    PlayerPrefs::SetString("settings_Vibration", "False");
    // The lowest 64-bit integer does not fit an int, so it is kept as text and has to return
    // unchanged.
    PlayerPrefs::SetString("NextInterstitialUnixTimestamp", "-9223372036854775808");
    PlayerPrefs::SetInt("min", std::numeric_limits<int>::min());
    // Holds a two-byte UTF-8 character, quotes and a line break; the last two must be escaped in
    // JSON.
    PlayerPrefs::SetString("text", "Zo\xC3\xAB \"quoted\"\n");
    Restart();

    EXPECT_EQ(PlayerPrefs::GetInt("FIRST_LAUNCH"), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("settings_Volume"), 0.3f);
    EXPECT_EQ(PlayerPrefs::GetString("settings_Vibration"), "False");
    EXPECT_EQ(PlayerPrefs::GetString("NextInterstitialUnixTimestamp", "0"), "-9223372036854775808");
    EXPECT_EQ(PlayerPrefs::GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(PlayerPrefs::GetString("text"), "Zo\xC3\xAB \"quoted\"\n");
    // Floats are written in their shortest form, independent of the locale.
    EXPECT_NE(FileText().find("0.3"), std::string::npos) << FileText();
    // 0.3f widened to a double would print as 0.30000001..., so this text would show that the
    // shortest form was lost.
    EXPECT_EQ(FileText().find("0.30000"), std::string::npos) << FileText();
}

TEST_F(PlayerPrefsTest, FloatsComeBackBitForBit) {
    // Covers the smallest and largest finite floats, negative zero and the infinities, for which
    // JSON has no number. 16777217 is 2^24 + 1, which a float cannot hold, so the literal is
    // already rounded to 16777216.
    const float values[] = {0.1f, 1e-45f, 3.4028235e38f, -0.0f, 16777217.0f, 0.333333343f,
                            std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    for (std::size_t i = 0; i < std::size(values); ++i) PlayerPrefs::SetFloat("f" + std::to_string(i), values[i]);
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Restart();
    for (std::size_t i = 0; i < std::size(values); ++i) {
        const float back = PlayerPrefs::GetFloat("f" + std::to_string(i));
        // Compares bits because == treats -0.0 and 0.0 as equal. NaN is checked apart, with isnan,
        // as its exact bits are not required to survive.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(values[i])) << values[i];
    }
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
}

TEST_F(PlayerPrefsTest, DefaultsForMissingKeysAndOtherTypes) {
    PlayerPrefs::SetString("GDPR_STATE_TEXT", "1");
    PlayerPrefs::SetInt("count", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("absent"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("absent", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("absent", 0.5f), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("absent", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetInt("GDPR_STATE_TEXT", -1), -1);  // a string is not an int
    EXPECT_EQ(PlayerPrefs::GetFloat("count", -1.0f), -1.0f);      // nor an int a float
    EXPECT_EQ(PlayerPrefs::GetString("count", "x"), "x");
    // Reading with the wrong type gives the default but leaves the stored entry alone.
    EXPECT_TRUE(PlayerPrefs::HasKey("count"));

    PlayerPrefs::SetString("count", "three");  // a key holds one value of one type
    EXPECT_EQ(PlayerPrefs::GetInt("count", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("count"), "three");
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAllPersist) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    Restart();
    PlayerPrefs::DeleteKey("a");
    // Deleting a key that does not exist must do nothing and must not disturb the save that
    // follows.
    PlayerPrefs::DeleteKey("never there");
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
    PlayerPrefs::DeleteAll();
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, ChangesWithoutSaveAreLostOnRestart) {
    PlayerPrefs::SetInt("kept", 1);
    Restart();
    PlayerPrefs::SetInt("unsaved", 2);
    // Reload without Save, unlike Restart, so the file still holds the state from before the last
    // SetInt.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
}

TEST_F(PlayerPrefsTest, ACorruptFileIsLoggedAndKeptAside) {
    const std::string broken = "{\"a\": {\"int\": 1}, ";  // cut off mid-way
    ASSERT_TRUE(FileSystem::WriteAtomic(folder_ / std::string(PlayerPrefs::kFileName), broken).ok);
    // The capture has to start before HasKey, because this first access is what reads the file and
    // logs the error.
    LogCapture log;
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    ASSERT_EQ(log.CountOf(LogType::Error), 1);
    EXPECT_TRUE(log.ContainsSubstring("is unreadable (not valid JSON)"));
    EXPECT_TRUE(log.ContainsSubstring("prefs.json.corrupt"));

    FileReadResult aside = FileSystem::ReadAll(folder_ / (std::string(PlayerPrefs::kFileName) + ".corrupt"));
    ASSERT_TRUE(aside.ok);
    // The copy must match byte for byte, so that whatever the player had can still be recovered by
    // hand.
    EXPECT_EQ(std::string(aside.bytes.begin(), aside.bytes.end()), broken);

    PlayerPrefs::SetInt("fresh", 1);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
}

TEST_F(PlayerPrefsTest, EntriesOfTheWrongShapeCountAsCorrupt) {
    // Each text breaks one rule: the top level must be an object, and each entry an object with
    // one known type and a fitting value. 4294967296 is 2^32 and would become 0 if cut to 32 bits.
    for (const char* text : {"[1, 2]", "{\"a\": 5}", "{\"a\": {\"int\": \"1\"}}", "{\"a\": {\"int\": 1, \"float\": 2}}",
                             "{\"a\": {\"int\": 4294967296}}", "{\"a\": {\"bool\": true}}",
                             // Beyond the ranges: a 64-bit value that would wrap to -1, a float too
                             // large for a float, a number too large for a double, deep nesting.
                             "{\"a\": {\"int\": 18446744073709551615}}", "{\"a\": {\"float\": 1e39}}",
                             "{\"a\": {\"float\": 1e400}}", "{\"a\": [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]}"}) {
        ASSERT_TRUE(FileSystem::WriteAtomic(folder_ / std::string(PlayerPrefs::kFileName), std::string_view(text)).ok);
        // Drops the result of the previous text so the new file gets read. The capture can start
        // after this because Reload itself does not read; HasKey does, and it must log exactly one
        // error.
        PlayerPrefs::Reload();
        LogCapture log;
        EXPECT_FALSE(PlayerPrefs::HasKey("a")) << text;
        EXPECT_EQ(log.CountOf(LogType::Error), 1) << text;
    }
}

TEST_F(PlayerPrefsTest, SaveReportsAnUnwritableFolder) {
    PlayerPrefs::SetInt("a", 1);
    // Without its folder the file cannot be written, which makes Save fail.
    fs::remove_all(folder_.Path());
    LogCapture log;
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(log.ContainsSubstring("PlayerPrefs: preferences not saved"));
    fs::create_directories(folder_.Path());
    EXPECT_TRUE(PlayerPrefs::Save()) << "still dirty, so the next save writes";
    // A true from Save alone would not prove a write, so the value is fetched again from the file.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

}  // namespace
