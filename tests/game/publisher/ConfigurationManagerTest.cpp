/*
 * Sets raw remote values and reads them back through ConfigurationManager's static queries. Three
 * remote keys are used: "ad_setup" for the ad and alert settings, "blocking_popup" for the
 * blocking dialog and "apps" for the list of games. Since a query works from the value present
 * when it is called, a test only has to change the remote map between two calls. The cases
 * separate a value that cannot be used at all from a usable one that lacks a field, because the
 * two give different results.
 */
#include <gtest/gtest.h>

#include "PublisherFixture.h"

using namespace Ostrel;
using publisher_test::PublisherFixture;

namespace {

class ConfigurationManagerTest : public PublisherFixture {};

TEST_F(ConfigurationManagerTest, HumanReadableKeysReadAsTheirFields) {
    struct Case {
        const char* name;
        const char* adSetup;
    };
    // The same six settings in both spellings. Either row must satisfy the same expectations, so a
    // field whose readable name is not mapped fails in the first row only.
    const Case cases[] = {
        {"readable keys", R"({"Inter interval": 45.5, "On fire additional alert frequency": 3, "On fire additional alert": "games",
                              "Is inter before level enabled": true, "Min inter number before CPM": 2, "Inter CPM drop multiplier": 3.5})"},
        {"field names", R"({"interstitialDelayDuration": 45.5, "onFireAdditionalAlertSkipCount": 3, "onFireAdditionalAlertType": "games",
                            "isInterstitialLevelStartEnabled": true, "interstitialsMinNumberBeforeDropMultiplier": 2,
                            "interstitialRevenueDropMultiplier": 3.5})"},
    };
    for (const Case& c : cases) {
        SetAdSetup(c.adSetup);
        EXPECT_FLOAT_EQ(ConfigurationManager::AdsInterstitialDelayDuration(), 45.5f) << c.name;
        EXPECT_EQ(ConfigurationManager::OnFireAdditionalAlertSkipCount(), 3) << c.name;
        EXPECT_EQ(ConfigurationManager::OnFireAdditionalAlertType(), "games") << c.name;
        EXPECT_TRUE(ConfigurationManager::AdsIsInterstitialLevelStartEnabled()) << c.name;
        EXPECT_EQ(ConfigurationManager::AdsInterstitialsMinNumberBeforeDropMultiplier(), 2) << c.name;
        EXPECT_DOUBLE_EQ(ConfigurationManager::AdsInterstitialRevenueDropMultiplier(), 3.5) << c.name;
        // A key the object lacks gives the field's zero value, not the no-value default.
        EXPECT_EQ(ConfigurationManager::OnFireDefaultAlertType(), std::nullopt) << c.name;
    }
}

TEST_F(ConfigurationManagerTest, MissingEmptyOrMalformedValuesGiveTheDefaults) {
    struct Case {
        const char* name;
        // nullopt means the remote key is absent, which differs from the empty text in the second
        // row, where the key exists.
        std::optional<std::string> adSetup;
        std::optional<std::string> defaultType, additionalType;
    };
    // The first four rows yield no JSON object, so the alert types fall back to "games" and
    // "tasks". "{}" does parse, so its missing fields read as nullopt instead.
    const Case cases[] = {
        {"no value", std::nullopt, "games", "tasks"},
        {"empty text", "", "games", "tasks"},
        {"malformed", "{\"Inter interval\": ", "games", "tasks"},
        {"an array", "[1, 2]", "games", "tasks"},
        {"empty object", "{}", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        // The rows share one fixture, so the previous row's value is removed first; a row with no
        // value depends on this wherever it stands in the table.
        remote.values.erase("ad_setup");
        if (c.adSetup) SetAdSetup(*c.adSetup);
        EXPECT_EQ(ConfigurationManager::OnFireDefaultAlertType(), c.defaultType) << c.name;
        EXPECT_EQ(ConfigurationManager::OnFireAdditionalAlertType(), c.additionalType) << c.name;
        // These four read the same in all five rows, because their defaults equal the zero value
        // of a missing field.
        EXPECT_FALSE(ConfigurationManager::AdsIsInterstitialLevelStartEnabled()) << c.name;
        EXPECT_FALSE(ConfigurationManager::OnFireAlertEnabled()) << c.name;
        EXPECT_EQ(ConfigurationManager::AdsInterstitialDisablePeriod(), 0) << c.name;
        EXPECT_EQ(ConfigurationManager::AllGamesGooglePlayURLString(), std::nullopt) << c.name;
    }
}

TEST_F(ConfigurationManagerTest, OnlyMemberNamesAreRenamedSoValuesStayAsWritten) {
    // "Inter interval" appears both as a value and as a member name. Only the member may become
    // interstitialDelayDuration; a plain text replacement would change the link as well.
    SetAdSetup(R"({"Our games Google Play": "Inter interval", "Inter interval": 10, "Title": "Game on fire period"})");
    EXPECT_EQ(ConfigurationManager::AllGamesGooglePlayURLString(), "Inter interval");
    // The string is the renamed object written out again: member order is kept, the spaces are
    // gone, and "Title" passes through because this object has no other name for it.
    EXPECT_EQ(ConfigurationManager::AdsConfigurationString(),
              R"({"allGamesGooglePlayURLString":"Inter interval","interstitialDelayDuration":10,"Title":"Game on fire period"})");
    // The title's value is itself the name of the next member, so renaming inside values would
    // show up here too.
    remote.values["blocking_popup"] = R"({"Is enabled": true, "Title": "Description", "Description": "x"})";
    const auto blocking = ConfigurationManager::GetBlockingConfiguration();
    ASSERT_TRUE(blocking);
    EXPECT_TRUE(blocking->isEnabled);
    EXPECT_EQ(blocking->title, "Description");
    EXPECT_EQ(blocking->description, "x");
}

TEST_F(ConfigurationManagerTest, EveryQueryReadsTheLatestValue) {
    SetAdSetup(R"({"Inter interval": 30})");
    EXPECT_FLOAT_EQ(ConfigurationManager::AdsInterstitialDelayDuration(), 30.0f);
    // Nothing is reloaded between the two queries, so a cached parse would still answer 30.
    SetAdSetup(R"({"Inter interval": 12})");
    EXPECT_FLOAT_EQ(ConfigurationManager::AdsInterstitialDelayDuration(), 12.0f);
}

TEST_F(ConfigurationManagerTest, AppsReadAsGamesWithTheirStoreAndIconKeysRenamed) {
    // An absent value gives nullopt, while "[]" gives a list with no games, so a caller can tell
    // "not configured" from "none".
    EXPECT_EQ(ConfigurationManager::TambleGamesConfigurations(), std::nullopt);
    remote.values["apps"] = "[]";
    ASSERT_TRUE(ConfigurationManager::TambleGamesConfigurations());
    EXPECT_TRUE(ConfigurationManager::TambleGamesConfigurations()->empty());

    // The first entry carries a member the game structure has no use for and the second has a
    // bundle alone. Neither may cause an entry to be dropped, and the missing title reads as
    // nullopt.
    remote.values["apps"] = R"([{"bundle": "com.pindwell.b", "title": "B", "icon_url": "https://example.com/b.png",
                                  "app_store": "https://apps.example/b", "google_play": "https://play.example/b", "extra": 1},
                                 {"bundle": "com.pindwell.c"}])";
    const auto games = ConfigurationManager::TambleGamesConfigurations();
    ASSERT_TRUE(games);
    ASSERT_EQ(games->size(), 2u);
    EXPECT_EQ((*games)[0].iconURL, "https://example.com/b.png");
    EXPECT_EQ((*games)[0].AppStoreURL, "https://apps.example/b");
    EXPECT_EQ((*games)[0].GooglePlayURL, "https://play.example/b");
    EXPECT_EQ((*games)[1].bundle, "com.pindwell.c");
    EXPECT_EQ((*games)[1].title, std::nullopt);

    // This is valid JSON, but with an object at the top it counts as no value, not as an empty
    // list.
    remote.values["apps"] = "{\"not\": \"an array\"}";
    EXPECT_EQ(ConfigurationManager::TambleGamesConfigurations(), std::nullopt);
}

}  // namespace
