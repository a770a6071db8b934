#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Debug.h"
#include "engine/sdk/AnalyticsStandIn.h"
#include "PublisherFixture.h"
#include "PublisherService.h"

using namespace Ostrel;
using publisher_test::PublisherFixture;
using publisher_test::PublisherService;

namespace {

class AnalyticsManagerTest : public PublisherFixture {};

TEST_F(AnalyticsManagerTest, BothTargetsGetTheSameParametersWithTheCommonOnesAndTheCallersStayUnchanged) {
    PublisherService service;
    // Secrets must be in place before the event is logged, since they supply the collect address
    // and the query values checked below.
    service.WriteSecrets();
    Singleton<AnalyticsManager>("AnalyticsManager");
    const AnalyticsDictionary parameters = {{"level", 3}, {"won", true}, {"score", 12.5}, {"name", std::string("x")}};
    engine::LogCapture log;
    AnalyticsManager::LogEvent("level_done", parameters, {AnalyticsTarget::Game, AnalyticsTarget::ParentApp});
    EXPECT_EQ(parameters.size(), 4u);

    ASSERT_TRUE(net_test::PumpUntil(world, [&] { return service.Count() == 1; }));
    // Three more frames give a second, unwanted request time to arrive before the count is
    // checked.
    world.Frames(3);
    const auto collect = service.RequestsTo("/mp/collect");
    ASSERT_EQ(collect.size(), 1u);
    EXPECT_EQ(collect[0].problem, "");
    EXPECT_EQ(collect[0].query, "api_secret=Ab51Mc21Yy47Nm22Nl76Tq&app_id=1:1234567890:android:abcdef");
    const engine::Json& event = collect[0].payload["events"][0];
    EXPECT_EQ(event["name"], "level_done");
    // The dumped text is compared whole, so this also fixes the order: the caller's four in the
    // order given, then user_id and is_vpn.
    EXPECT_EQ(event["params"].dump(), R"({"level":3,"won":true,"score":12.5,"name":"x","user_id":"user-0001","is_vpn":"False"})");
    EXPECT_EQ(collect[0].payload["app_instance_id"].get<std::string>().empty(), false);

    // The Game path has no boolean kind, so true is written as 1 here while the collect body above
    // keeps it as true.
    EXPECT_NE(AnalyticsLog().find(R"("name":"level_done","params":{"level":3,"won":1,"score":12.5,"name":"x","user_id":"user-0001","is_vpn":"False"})"),
              std::string::npos)
        << AnalyticsLog();
    EXPECT_TRUE(log.Contains("--> LogEventGame: level_done"));
    EXPECT_TRUE(log.Contains("--> LogEventParentApp: level_done"));
    EXPECT_TRUE(log.ContainsSubstring("--> Success: "));
    // The collect address carries the API secret: it never reaches the log.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("Ab51Mc21Yy47Nm22Nl76Tq"), std::string::npos) << line.text;
}

TEST_F(AnalyticsManagerTest, ParametersOfOtherKindsAreDroppedOneByOne) {
    const AnalyticsDictionary parameters = {{"flag", false}, {"list", std::vector<std::string>{"a"}}, {"none", std::monostate{}},
                                            {"big", std::int64_t{1} << 40}, {"ratio", 0.5f}};
    // The notices about dropped keys go to standard output, so the capture has to surround the
    // conversion.
    testing::internal::CaptureStdout();
    const auto converted = AnalyticsManager::ConvertToAnalyticsParameters(parameters);
    const std::string out = testing::internal::GetCapturedStdout();
    // Five go in and two are dropped, so later entries move up: "big" goes from index 3 to 1 and
    // "ratio" from 4 to 2.
    ASSERT_EQ(converted.size(), 3u);
    EXPECT_EQ(converted[0].name, "flag");
    EXPECT_EQ(std::get<std::int64_t>(converted[0].value), 0);
    // 1 << 40 does not fit in 32 bits, so a narrowing conversion on the way would fail here.
    EXPECT_EQ(std::get<std::int64_t>(converted[1].value), std::int64_t{1} << 40);
    EXPECT_DOUBLE_EQ(std::get<double>(converted[2].value), 0.5);
    EXPECT_EQ(out, "Unsupported type for key 'list'\nUnsupported type for key 'none'\n");
}

TEST_F(AnalyticsManagerTest, WithoutUserOrTargetsOnlyTheCommonParametersAreAdded) {
    // An empty user id leaves user_id out altogether instead of sending it empty; is_vpn stays.
    device().state().userId = "";
    AnalyticsManager::LogEvent("quiet", {}, {});
    EXPECT_EQ(AnalyticsLog().find("quiet"), std::string::npos);
    AnalyticsManager::LogEvent("solo", {}, {AnalyticsTarget::Game});
    EXPECT_NE(AnalyticsLog().find(R"("name":"solo","params":{"is_vpn":"False"})"), std::string::npos) << AnalyticsLog();
}

TEST_F(AnalyticsManagerTest, ParentAppEventsNeedASceneManagerAndAnInstanceId) {
    PublisherService service;
    service.WriteSecrets();
    engine::LogCapture log;
    AnalyticsManager::LogEvent("orphan", {}, {AnalyticsTarget::ParentApp});
    EXPECT_TRUE(log.Contains("--> LogEventParentApp: no analytics manager in the scene; nothing is sent"));

    Singleton<AnalyticsManager>("AnalyticsManager");
    // The failure is reported in a later frame, not from LogEvent itself, which is why the test
    // runs the world until the message shows up.
    engine::sdk::AnalyticsStandIn::Instance().FailNextInstanceId("no id today");
    AnalyticsManager::LogEvent("faulted", {}, {AnalyticsTarget::ParentApp});
    ASSERT_TRUE(world.RunUntil([&] { return log.ContainsSubstring("--> Error retrieving Analytics Instance ID: "); }, 100));
    EXPECT_TRUE(log.Contains("--> Error retrieving Analytics Instance ID: no id today"));
    world.Frames(5);
    // Zero covers both events above: the one with no manager and the one with no instance id.
    EXPECT_EQ(service.Count(), 0u);
}

}  // namespace
