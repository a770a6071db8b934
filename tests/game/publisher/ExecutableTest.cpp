/*
 * Runs the built game as a separate headless process and judges it from outside, by exit code,
 * printed output, the analytics file in its data folder and the posts a loopback service received.
 * One run has no secrets and must still show ads and log events; the other gets its secrets
 * through environment variables and must report banner revenue.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "PublisherService.h"
#include "support/GameRun.h"
#include "support/TestFolder.h"

namespace {

using test_support::RunGame;
using test_support::RunResult;

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Counts occurrences by moving one character past each hit, so overlapping ones count too: "aa" is
// found twice in "aaa".
int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(PublisherExecutable, WithoutSecretsTheGameRunsItsAdsAndSendsNothing) {
    test_support::TestFolder folder;
    const RunResult run = RunGame("--headless --frames 600 --verbose --data-dir " + folder.Path().string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("--> adUnitBannerId: a71c04e9d2b35f68"), std::string::npos) << run.output;
    // Exactly one notice is expected, however many ads run during the 600 frames.
    EXPECT_EQ(Count(run.output, "[Secrets] The publisher's web service is off: no "), 1) << run.output;
    EXPECT_NE(run.output.find("--> OnRewardedAdLoadedEvent()"), std::string::npos);
    const std::string analytics = Read(folder / "analytics.jsonl");
    EXPECT_NE(analytics.find(R"("name":"new_session","params":{"user_id":"standin-user-0001","is_vpn":"False"})"), std::string::npos)
        << analytics;
    EXPECT_NE(analytics.find(R"("name":"ad_impression","params":{"ad_platform":"standin")"), std::string::npos) << analytics;
    EXPECT_NE(analytics.find(R"("ad_format":"BANNER")"), std::string::npos) << analytics;
}

TEST(PublisherExecutable, WithTheSecretsInTheEnvironmentTheBannersRevenueReachesTheService) {
    publisher_test::PublisherService service;
    test_support::TestFolder folder;
    const auto& keys = publisher_test::TestKeys();
    // The variables are set in this process and the game inherits them, so they must be in place
    // before RunGame.
    setenv("VORNAY_SERVICE_TOKEN", publisher_test::kToken, 1);
    setenv("VORNAY_SERVICE_URL", service.Url("").c_str(), 1);
    setenv("VORNAY_AD_INFO_URL", service.Url("/adinfo").c_str(), 1);
    // Only the public halves are handed over; the service keeps the private ones to decrypt
    // requests and sign replies.
    setenv("VORNAY_CLIENT_PUBLIC_KEY", keys.client.PublicPem().c_str(), 1);
    setenv("VORNAY_SERVER_PUBLIC_KEY", keys.server.PublicPem().c_str(), 1);
    const RunResult run = RunGame("--headless --frames 600 --data-dir " + folder.Path().string());
    for (const char* name : {"VORNAY_SERVICE_TOKEN", "VORNAY_SERVICE_URL", "VORNAY_AD_INFO_URL", "VORNAY_CLIENT_PUBLIC_KEY",
                             "VORNAY_SERVER_PUBLIC_KEY"}) {
        // Cleared before the first assertion, because a failed ASSERT leaves the test at once and
        // later runs would inherit the variables.
        unsetenv(name);
    }
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find(publisher_test::kToken), std::string::npos);
    const auto posts = service.RequestsTo("/pre_ads");
    ASSERT_FALSE(posts.empty()) << run.output;
    EXPECT_EQ(posts[0].problem, "");
    // The event id is the banner unit id that the run without secrets prints.
    EXPECT_EQ(posts[0].payload["event_id"], "a71c04e9d2b35f68");
    EXPECT_EQ(posts[0].payload["user_id"], "standin-user-0001");
    EXPECT_EQ(posts[0].payload["country"], "US");
}

}  // namespace
