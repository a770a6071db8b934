#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/sdk/RemoteConfigStandIn.h"
#include "engine/sdk/SdkFixture.h"
#include "engine/storage/FileSystem.h"

using namespace engine;
using namespace engine::sdk;

namespace {

// The fetch delay of 0.2 s takes two of these frames, and one second takes ten.
constexpr float kFrame = 0.1f;

class RemoteConfigTest : public sdk_test::SdkFixture {
protected:
    // The base fixture has already pointed the data folder at the empty test folder when this body
    // runs, so the file lands there.
    RemoteConfigTest() : config(RemoteConfigStandIn::Instance()) {
        config.SetFetchDelay(0.2);
        // The first two values are real JSON, while blocking_popup is a string that happens to
        // hold JSON; the two kinds are read back differently.
        WriteServerValues(R"({"ad_setup": {"Inter interval": 45.5}, "apps": [], "blocking_popup": "{\"Is enabled\":false}"})");
    }

    // The ASSERT macros need a function returning void and cannot stand in a constructor, which is
    // why this is a helper.
    void WriteServerValues(std::string_view text) {
        ASSERT_TRUE(FileSystem::WriteAtomic(folder / RemoteConfigStandIn::kFileName, text));
    }

    // Runs frames until the task ends; the frame count it took.
    template <class T>
    int Await(const Task<T>& task) {
        int frames = 0;
        // The limit keeps a task that never ends from hanging the run; callers notice it by the
        // task's state or the frame count.
        while (!task.IsCompleted() && frames < 100) {
            world.Frame(kFrame);
            ++frames;
        }
        return frames;
    }

    RemoteConfigStandIn& config;
};

TEST_F(RemoteConfigTest, FetchedValuesApplyOnlyOnceActivated) {
    EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Pending);
    // A fixed clock makes the recorded fetch time predictable.
    Clock::SetUtcNowTicks(DateTime(2024, 5, 1, 12, 0, 0).Ticks());
    const Task<> fetch = RemoteConfig::DefaultInstance().FetchAsync(TimeSpan::Zero());
    EXPECT_EQ(Await(fetch), 2);
    EXPECT_TRUE(fetch.IsCompletedSuccessfully());
    EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(config.Info().fetchTime.Year(), 2024);
    // The fetch has succeeded, but until activation a key reads as if it were unknown: empty, with
    // the static source.
    EXPECT_EQ(config.GetValue("ad_setup").Source(), ValueSource::StaticValue);
    EXPECT_EQ(config.GetValue("ad_setup").StringValue(), "");

    const Task<bool> activate = config.ActivateAsync();
    EXPECT_EQ(Await(activate), 1);
    EXPECT_TRUE(activate.Result());
    // Objects and arrays come as their JSON text, strings as they are.
    EXPECT_EQ(config.GetValue("ad_setup").StringValue(), R"({"Inter interval":45.5})");
    EXPECT_EQ(config.GetValue("ad_setup").Source(), ValueSource::RemoteValue);
    EXPECT_EQ(config.GetValue("apps").StringValue(), "[]");
    EXPECT_EQ(config.GetValue("blocking_popup").StringValue(), R"({"Is enabled":false})");
    EXPECT_EQ(config.GetValue("missing").StringValue(), "");

    const Task<bool> again = config.ActivateAsync();
    Await(again);
    EXPECT_FALSE(again.Result());  // nothing new to activate
}

TEST_F(RemoteConfigTest, ScriptedOutcomesEndTheTaskAndSetTheFetchInformation) {
    struct Case {
        const char* name;
        FetchOutcome outcome;
        TaskStatus task;
        LastFetchStatus status;
        FetchFailureReason reason;
    };
    // In this order, each after the one before: a cancelled fetch keeps the earlier status.
    const std::vector<Case> cases = {
        {"completed", FetchOutcome::Completed(), TaskStatus::RanToCompletion, LastFetchStatus::Success, FetchFailureReason::Invalid},
        {"cancelled", FetchOutcome::Canceled(), TaskStatus::Canceled, LastFetchStatus::Success, FetchFailureReason::Invalid},
        {"faulted", FetchOutcome::Faulted("no network"), TaskStatus::Faulted, LastFetchStatus::Failure, FetchFailureReason::Error},
        {"pending reported", {TaskStatus::RanToCompletion, LastFetchStatus::Pending, FetchFailureReason::Invalid, 0, {}},
         TaskStatus::RanToCompletion, LastFetchStatus::Pending, FetchFailureReason::Invalid},
        {"throttled", FetchOutcome::Throttled(60), TaskStatus::Faulted, LastFetchStatus::Failure, FetchFailureReason::Throttled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The outcome must be queued before the fetch that is to end with it.
        config.QueueFetchOutcome(c.outcome);
        const Task<> task = config.FetchAsync(TimeSpan::Zero());
        EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Pending);  // while it runs
        Await(task);
        EXPECT_EQ(task.Status(), c.task);
        EXPECT_EQ(task.Exception(), c.outcome.message);
        EXPECT_EQ(config.Info().lastFetchStatus, c.status);
        EXPECT_EQ(config.Info().lastFetchFailureReason, c.reason);
    }
}

TEST_F(RemoteConfigTest, ThrottleRefusesFetchesUntilItEnds) {
    const std::int64_t start = DateTime(2024, 5, 1, 12, 0, 0).Ticks();
    Clock::SetUtcNowTicks(start);
    config.QueueFetchOutcome(FetchOutcome::Throttled(1.0));
    Await(config.FetchAsync(TimeSpan::Zero()));
    // One second after the throttled fetch ended (0.2 s after it began).
    EXPECT_NEAR(static_cast<double>(config.Info().throttledEndTime.Ticks() - start) / Clock::kTicksPerSecond, 1.2, 0.01);

    const Task<> refused = config.FetchAsync(TimeSpan::Zero());
    Await(refused);
    EXPECT_TRUE(refused.IsFaulted());
    // The refused fetch ended as faulted without reaching the server, so the count stays at one.
    EXPECT_EQ(config.serverFetchCount(), 1);

    // The throttle ends 1.2 s after the start: 0.2 s went by in the first fetch and these ten
    // frames add 1.0 s, besides any the refused fetch took.
    world.Frames(10, kFrame);  // a second passes
    const Task<> later = config.FetchAsync(TimeSpan::Zero());
    Await(later);
    EXPECT_TRUE(later.IsCompletedSuccessfully());
    EXPECT_EQ(config.serverFetchCount(), 2);
}

TEST_F(RemoteConfigTest, CacheExpiryAnswersFromTheLastFetch) {
    Await(config.FetchAsync(TimeSpan::Zero()));
    // The file changes between the fetches, so a visit to the server would bring a different
    // value.
    WriteServerValues(R"({"ad_setup": "changed"})");
    // The last fetch is far younger than twelve hours, so the task succeeds without asking the
    // server and the count stays at one.
    const Task<> cached = config.FetchAsync(TimeSpan::FromHours(12));
    Await(cached);
    EXPECT_TRUE(cached.IsCompletedSuccessfully());
    EXPECT_EQ(config.serverFetchCount(), 1);
    Await(config.FetchAsync(TimeSpan::Zero()));  // zero expiry always asks again
    Await(config.ActivateAsync());
    EXPECT_EQ(config.serverFetchCount(), 2);
    EXPECT_EQ(config.GetValue("ad_setup").StringValue(), "changed");
}

TEST_F(RemoteConfigTest, MalformedServerValuesFaultTheFetch) {
    LogCapture log;
    // The array is never closed, so the text does not parse.
    WriteServerValues("[1, 2");
    const Task<> fetch = config.FetchAsync(TimeSpan::Zero());
    Await(fetch);
    EXPECT_TRUE(fetch.IsFaulted());
    EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(config.Info().lastFetchFailureReason, FetchFailureReason::Error);
    EXPECT_EQ(log.CountOf(LogType::Error), 1);
}

TEST_F(RemoteConfigTest, WithoutADataFolderFileTheAuthoredValuesAreFetched) {
    // The constructor wrote this file for every test; here it has to go again before the fetch.
    ASSERT_TRUE(FileSystem::Remove(folder / RemoteConfigStandIn::kFileName));
    Await(config.FetchAsync(TimeSpan::Zero()));
    Await(config.ActivateAsync());
    // An unknown key also reads as an empty string, so a value that is not empty shows that the
    // key was supplied.
    for (const char* key : {"ad_setup", "blocking_popup", "apps"}) EXPECT_NE(config.GetValue(key).StringValue(), "") << key;
}

}  // namespace
