/*
 * Checks what Event does when listeners are added, removed or throw during a raise, and that work
 * posted from another thread waits for the next frame on the main thread.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/MainThread.h"
#include "engine/core/TestWorld.h"

using namespace engine;

TEST(EventTest, RemovalDuringRaiseSkipsRemovedAndAdditionsWaitForNextRaise) {
    Event<int> e;
    std::vector<std::string> calls;
    EventToken second = 0;
    e.Add([&](int) {
        calls.push_back("first");
        // The second listener has not had its turn yet, so removing it here must keep it from
        // running in this same raise.
        e.Remove(second);
        e.Add([&](int) { calls.push_back("added"); });
    });
    second = e.Add([&](int) { calls.push_back("second"); });
    e.Invoke(1);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    calls.clear();
    e.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(EventTest, ListenerMayRemoveItselfAndExceptionsAreLogged) {
    Event<> e;
    int n = 0;
    // Declared before Add so the lambda can refer to it; it holds the real token by the time
    // Invoke runs.
    EventToken self = 0;
    self = e.Add([&] {
        ++n;
        e.Remove(self);
    });
    e.Add([] { throw std::runtime_error("listener failed"); });
    int after = 0;
    e.Add([&] { ++after; });
    LogCapture log;
    e.Invoke();
    e.Invoke();
    EXPECT_EQ(n, 1);
    EXPECT_EQ(after, 2);
    // One error per raise, and the listener behind the throwing one still ran both times.
    EXPECT_EQ(log.CountOf(LogType::Error), 2);
}

TEST(EventTest, PostsFromOtherThreadsRunAtNextFrameOnMainThread) {
    TestWorld world;
    bool ranOnMain = false;
    std::thread worker([&] { MainThread::Post([&] { ranOnMain = MainThread::IsMainThread(); }); });
    worker.join();
    EXPECT_FALSE(ranOnMain);
    world.Frame();
    EXPECT_TRUE(ranOnMain);
}
