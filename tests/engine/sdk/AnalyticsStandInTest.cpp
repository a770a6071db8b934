#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/sdk/AnalyticsStandIn.h"
#include "engine/sdk/SdkFixture.h"
#include "engine/storage/FileSystem.h"

using namespace engine;
using namespace engine::sdk;

namespace {

class AnalyticsTest : public sdk_test::SdkFixture {
protected:
    // Splits the raw bytes at line feeds. Text left over after the last one means that an event
    // was written without its line end, which fails the test.
    std::vector<std::string> LogLines() const {
        const auto read = FileSystem::ReadAll(folder / AnalyticsStandIn::kLogFileName);
        std::vector<std::string> lines;
        std::string line;
        for (const std::uint8_t b : read.bytes) {
            if (b == '\n') lines.push_back(std::exchange(line, {}));
            else line += static_cast<char>(b);
        }
        EXPECT_TRUE(line.empty()) << "unterminated last line";
        return lines;
    }
};

TEST_F(AnalyticsTest, EventsAppendOneJsonLineEachWithTypedParameters) {
    // The clock is pinned so that the time field is known: the ticks since the Unix epoch come out
    // as 1700000000 whole seconds.
    Clock::SetUtcNowTicks(Clock::kUnixEpochTicks + 1'700'000'000LL * Clock::kTicksPerSecond);
    Analytics& analytics = Analytics::Get();
    const std::vector<AnalyticsParameter> params = {{"Message", "No Fill"}, {"interstitials_count", 3}, {"value", 0.0015}};
    analytics.LogEvent("interstitial_load_failed", params);
    analytics.LogEvent("new_session");

    EXPECT_EQ(LogLines(), (std::vector<std::string>{
                              R"({"time":1700000000,"name":"interstitial_load_failed","params":{"Message":"No Fill","interstitials_count":3,"value":0.0015}})",
                              R"({"time":1700000000,"name":"new_session","params":{}})"}));
}

TEST_F(AnalyticsTest, NamesAndValuesTheSdkWouldRejectAreNotLogged) {
    LogCapture log;
    Analytics& analytics = Analytics::Get();
    // The list covers an empty name, a leading digit, a space, reserved beginnings, a reserved
    // name and one above forty characters. One error is expected for each, and the log file is not
    // even created.
    for (const char* bad : {"", "1st_event", "has space", "analytics_event", "sdk_x", "session_start",
                            "a_name_that_is_much_longer_than_forty_chars"}) {
        analytics.LogEvent(bad);
    }
    EXPECT_EQ(log.CountOf(LogType::Error), 7);
    EXPECT_FALSE(FileSystem::Exists(folder / AnalyticsStandIn::kLogFileName));

    // A bad parameter is dropped with a warning while its event is kept. A text of 101 characters
    // is left out, not shortened.
    std::vector<AnalyticsParameter> params = {{"ok", "fine"}, {"bad-name", 1}, {"long", std::string(101, 'x')}};
    // One good parameter and these 30 make 31, of which 25 fit. The two bad ones take up no room,
    // so six are past the limit.
    for (int i = 0; i < 30; ++i) params.emplace_back("p" + std::to_string(i), i);
    analytics.LogEvent("kept_event", params);
    const auto lines = LogLines();
    ASSERT_EQ(lines.size(), 1u);
    const Json logged = Json::parse(lines[0])["params"];
    EXPECT_EQ(logged.size(), AnalyticsStandIn::kMaxParameters);
    EXPECT_EQ(logged["ok"], "fine");
    EXPECT_FALSE(logged.contains("bad-name"));
    EXPECT_FALSE(logged.contains("long"));
    EXPECT_EQ(log.CountOf(LogType::Warning), 2 + 6);  // two bad ones, six past the limit
}

TEST_F(AnalyticsTest, InstanceIdArrivesLaterAndStaysTheSameForTheDataFolder) {
    auto& standIn = AnalyticsStandIn::Instance();
    standIn.SetInstanceIdDelay(0.0);
    Task<std::string> first = Analytics::Get().GetAnalyticsInstanceIdAsync();
    std::vector<std::string> seen;
    // The frame is stored with the id to show the order: the task completes on frame 1 and its
    // continuation runs on frame 2.
    first.ContinueWithOnMainThread([&](const Task<std::string>& t) { seen.push_back(std::to_string(Time::frameCount()) + " " + t.Result()); });
    EXPECT_FALSE(first.IsCompleted());
    world.Frame();
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    const std::string id = first.Result();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_TRUE(seen.empty());  // the continuation runs on the frame after
    world.Frame();
    EXPECT_EQ(seen, std::vector<std::string>{"2 " + id});

    {
        TestWorld restart;  // a new run with the same data folder
    }
    Task<std::string> again = Analytics::Get().GetAnalyticsInstanceIdAsync();
    // Set after the request above and before the one below, so that just the later task fails.
    standIn.FailNextInstanceId("Analytics collection disabled");
    Task<std::string> faulted = Analytics::Get().GetAnalyticsInstanceIdAsync();
    world.Frames(10);
    ASSERT_TRUE(again.IsCompletedSuccessfully());
    EXPECT_EQ(again.Result(), id);
    EXPECT_TRUE(faulted.IsFaulted());
    EXPECT_EQ(faulted.Exception(), "Analytics collection disabled");
    // Reading the result of a faulted task throws, so callers have to check its state first.
    EXPECT_THROW((void)faulted.Result(), std::logic_error);
}

}  // namespace
