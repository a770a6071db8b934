/*
 * Checks when deferred SDK work runs. SdkEventQueue runs callbacks on later frames, ordered by due
 * time and then by scheduling order, and never inside the call that schedules them. Task follows
 * the same rule: its first ending wins, and continuations and waiting coroutines go on in a later
 * frame. The tests step a TestWorld frame by frame and record frame numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/core/Routine.h"
#include "engine/core/TestWorld.h"
#include "engine/core/Time.h"
#include "engine/sdk/SdkEventQueue.h"
#include "engine/sdk/Task.h"

using namespace engine;
using namespace engine::sdk;

namespace {

TEST(SdkEventQueueTest, EventsRunOnLaterFramesByDueTimeThenOrder) {
    TestWorld world;
    std::vector<std::string> ran;
    auto& queue = SdkEventQueue::Get();
    // The label is captured by value because the callback runs after this call has returned; the
    // frame number is read when the callback runs.
    const auto log = [&](std::string what) { return [&ran, what] { ran.push_back(std::to_string(Time::frameCount()) + " " + what); }; };
    // Frames of 0.1 s reach 0.1, 0.2 and 0.3, so 0.25 falls due on frame 3.
    queue.Schedule(0.25, log("late"));
    queue.Schedule(0.0, log("first"));
    queue.Schedule(0.0, [&] {
        ran.push_back(std::to_string(Time::frameCount()) + " second");
        queue.Schedule(0.0, log("scheduled by an event"));
    });
    // Scheduled at the start of frame 1, before the queue's turn: still waits for frame 2.
    MainThread::Post([&] { queue.Schedule(0.0, log("scheduled at frame start")); });
    EXPECT_TRUE(ran.empty());
    world.Frames(3, 0.1f);
    EXPECT_EQ(ran, (std::vector<std::string>{"1 first", "1 second", "2 scheduled at frame start",
                                              "2 scheduled by an event", "3 late"}));
}

TEST(SdkEventQueueTest, WorldResetDropsPendingEvents) {
    // Declared outside both worlds, so the callback's reference would still be valid if it did
    // run.
    bool ran = false;
    {
        TestWorld world;
        SdkEventQueue::Get().Schedule(0.0, [&] { ran = true; });
    }
    TestWorld world;
    world.Frames(3);
    EXPECT_FALSE(ran);
}

class Waiter : public Behaviour {
public:
    std::vector<int> frames;
    // The task is taken by value, so the coroutine holds its own handle while it is suspended.
    Routine Wait(Task<int> task) {
        co_await task;
        frames.push_back(Time::frameCount());
    }
};

TEST(TaskTest, EndsOnceAndContinuesOnALaterFrame) {
    TestWorld world;
    Task<int> task;
    std::vector<std::string> continued;
    task.ContinueWithOnMainThread([&](const Task<int>& t) { continued.push_back("early " + std::to_string(t.Result())); });
    auto* waiter = world.Create("waiter")->AddComponent<Waiter>();
    waiter->StartCoroutine(waiter->Wait(task));

    world.Frame();  // frame 1
    EXPECT_TRUE(task.SetResult(7));
    // The task has already ended; later endings return false and leave the result as it was.
    EXPECT_FALSE(task.SetException("too late"));
    EXPECT_FALSE(task.SetCanceled());
    EXPECT_TRUE(continued.empty());
    task.ContinueWithOnMainThread([&](const Task<int>& t) { continued.push_back("late " + std::to_string(t.Result())); });
    EXPECT_TRUE(continued.empty());  // never inline, even when already ended
    world.Frame();  // frame 2
    EXPECT_EQ(continued, (std::vector<std::string>{"early 7", "late 7"}));
    // The coroutine resumes in the same frame as the continuations, one after the result was set.
    EXPECT_EQ(waiter->frames, std::vector<int>{2});
    EXPECT_TRUE(task.IsCompleted());
    // The rejected SetException left no message behind.
    EXPECT_EQ(task.Exception(), "");
}

}  // namespace
