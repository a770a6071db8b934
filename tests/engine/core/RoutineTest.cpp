/*
 * Runs coroutines and delayed named calls on a Host behaviour and checks on which frame each one
 * goes on. Routines write frame numbers or markers into the host's wakes list, and the registered
 * methods write their names into order. The first part of a routine runs inside StartCoroutine,
 * and each co_await then hands control back until its condition is met. Waits, nesting, stopping,
 * exceptions and cancelling are each checked by counting what was written.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/TestWorld.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

class Host : public Behaviour {
public:
    std::vector<int> wakes;  // frame numbers at which the routine went on
    int calls = 0;
    std::vector<std::string> order;
    void Ping() {
        ++calls;
        order.push_back("Ping");
    }
    void Pong() { order.push_back("Pong"); }
};

// Registration by name is what lets Invoke find the method from a string; an unregistered name
// only logs an error.
ENGINE_METHOD(Host, Ping);
ENGINE_METHOD(Host, Pong);

// Writes three frame numbers, the first before any suspension, so it is written by the
// StartCoroutine call itself.
Routine Steps(Host* h) {
    h->wakes.push_back(Time::frameCount());
    co_await NextFrame();
    h->wakes.push_back(Time::frameCount());
    co_await NextFrame();
    h->wakes.push_back(Time::frameCount());
}

TEST(RoutineTest, RunsAtOnceThenOncePerFrame) {
    TestWorld world;
    auto* h = world.Create("h")->AddComponent<Host>();
    world.Frame();  // frame 1
    h->StartCoroutine(Steps(h));
    EXPECT_EQ(h->wakes, std::vector<int>{1});
    world.Frame();
    world.Frame();
    // One frame more than the routine needs, to show that a finished routine is not resumed.
    world.Frame();
    EXPECT_EQ(h->wakes, (std::vector<int>{1, 2, 3}));
}

TEST(RoutineTest, StartedInUpdateWaitsForNextFrame) {
    struct Starter : Host {
        bool started = false;
        void Update() override {
            if (started) return;
            started = true;
            StartCoroutine(Steps(this));
        }
    };
    TestWorld world;
    auto* h = world.Create("h")->AddComponent<Starter>();
    world.Frames(3);
    // A start from inside Update must not be resumed later in that same frame, which would give
    // frame 1 twice.
    EXPECT_EQ(h->wakes, (std::vector<int>{1, 2, 3}));
}

Routine Wait(Host* h, float seconds, bool realtime) {
    if (realtime) {
        co_await WaitForSecondsRealtime(seconds);
    } else {
        co_await WaitForSeconds(seconds);
    }
    h->wakes.push_back(Time::frameCount());
}

TEST(RoutineTest, ScaledWaitStandsStillAtTimeScaleZeroWhileRealtimeRuns) {
    TestWorld world;
    auto* h = world.Create("h")->AddComponent<Host>();
    Time::SetTimeScale(0.0f);
    h->StartCoroutine(Wait(h, 0.1f, false));
    h->StartCoroutine(Wait(h, 0.1f, true));
    world.Frames(10, 0.05f);
    // Only the realtime wait has ended; the scaled one has made no progress in ten frames.
    ASSERT_EQ(h->wakes.size(), 1u);
    EXPECT_EQ(h->wakes[0], 2);  // 0.1 s of real time after two frames of 0.05
    Time::SetTimeScale(1.0f);
    // With the scale back at 1, the scaled wait needs its full 0.1 s, which is two frames of 0.05.
    world.Frames(2, 0.05f);
    EXPECT_EQ(h->wakes.size(), 2u);
}

TEST(RoutineTest, WaitUntilChecksOnLaterFramesAndNestedRoutineResumesParent) {
    TestWorld world;
    auto* h = world.Create("h")->AddComponent<Host>();
    bool flag = false;
    auto child = [](Host* host, bool* f) -> Routine {
        co_await WaitUntil([f] { return *f; });
        host->wakes.push_back(100);
    };
    // Captures live in the lambda object, not in the coroutine's frame, so the lambda must outlive
    // every resumption; as a local of the test it does.
    auto parent = [&](Host* host) -> Routine {
        co_await child(host, &flag);
        host->wakes.push_back(200);
    };
    h->StartCoroutine(parent(h));
    world.Frames(3);
    EXPECT_TRUE(h->wakes.empty());
    flag = true;
    world.Frame();
    // The child's end resumes the parent in the same frame, so one frame yields both markers.
    EXPECT_EQ(h->wakes, (std::vector<int>{100, 200}));
}

TEST(RoutineTest, StopsWhenHostIsDeactivatedNotWhenDisabled) {
    TestWorld world;
    GameObject* go = world.Create("h");
    auto* h = go->AddComponent<Host>();
    auto loop = [](Host* host) -> Routine {
        for (;;) {
            host->wakes.push_back(Time::frameCount());
            co_await NextFrame();
        }
    };
    h->StartCoroutine(loop(h));
    h->SetEnabled(false);
    world.Frames(2);
    // One entry from the start and one for each of the two frames: disabling the behaviour did not
    // stop the routine.
    EXPECT_EQ(h->wakes.size(), 3u);
    go->SetActive(false);
    world.Frames(2);
    EXPECT_EQ(h->wakes.size(), 3u);
    // Reactivating the object does not bring the stopped routine back.
    go->SetActive(true);
    world.Frames(2);
    EXPECT_EQ(h->wakes.size(), 3u);
}

TEST(RoutineTest, StopFromInsideEndsAtNextSuspension) {
    TestWorld world;
    auto* h = world.Create("h")->AddComponent<Host>();
    Coroutine self;
    auto body = [&](Host* host) -> Routine {
        // This first suspension lets StartCoroutine return and fill in self before the routine
        // uses it.
        co_await NextFrame();
        host->StopCoroutine(self);
        // Still runs, because stopping takes effect only at the next co_await; the marker 2 is
        // never written.
        host->wakes.push_back(1);
        co_await NextFrame();
        host->wakes.push_back(2);
    };
    self = h->StartCoroutine(body(h));
    world.Frames(3);
    EXPECT_EQ(h->wakes, std::vector<int>{1});
}

TEST(RoutineTest, ExceptionEndsOnlyThatRoutine) {
    TestWorld world;
    auto* h = world.Create("h")->AddComponent<Host>();
    auto bad = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("bad routine");
    };
    LogCapture log;
    h->StartCoroutine(bad());
    h->StartCoroutine(Steps(h));
    world.Frames(3);
    EXPECT_TRUE(log.ContainsSubstring("bad routine"));
    // The other routine on the same host finished all its steps despite the failure beside it.
    EXPECT_EQ(h->wakes.size(), 3u);
}

TEST(RoutineTest, EndOfFrameAndFixedUpdateWaits) {
    TestWorld world;
    auto* h = world.Create("h")->AddComponent<Host>();
    auto eof = [](Host* host) -> Routine {
        co_await WaitForEndOfFrame();
        host->wakes.push_back(Time::frameCount());
        co_await WaitForFixedUpdate();
        // Packs two facts into one number: 31 means frame 3, with the last digit 1 for being
        // inside a fixed step.
        host->wakes.push_back(Time::frameCount() * 10 + (Time::inFixedTimeStep() ? 1 : 0));
    };
    world.Frame(0.01f);
    h->StartCoroutine(eof(h));
    world.Frame(0.005f);  // no fixed step yet (0.015 s)
    world.Frame(0.01f);   // 0.025 s: one fixed step
    EXPECT_EQ(h->wakes, (std::vector<int>{2, 31}));
}

TEST(RoutineTest, InvokeRunsOnLaterFrameInOrderAndCancelByName) {
    TestWorld world;
    auto* h = world.Create("h")->AddComponent<Host>();
    h->Invoke("Pong", 0.0f);
    h->Invoke("Ping", 0.0f);
    h->Invoke("Ping", 0.0f);
    EXPECT_TRUE(h->IsInvoking("Ping"));
    // Even a delay of 0 does not call the method at once; it runs in the next frame, in the order
    // of the Invoke calls.
    EXPECT_TRUE(h->order.empty());
    world.Frame();
    EXPECT_EQ(h->order, (std::vector<std::string>{"Pong", "Ping", "Ping"}));

    h->Invoke("Ping", 0.5f);
    h->Invoke("Pong", 0.5f);
    h->CancelInvoke("Ping");
    EXPECT_FALSE(h->IsInvoking("Ping"));
    world.RunFor(0.6f);
    // Still 2 from the first half: the cancelled Ping never ran, while Pong with the same delay
    // did.
    EXPECT_EQ(h->calls, 2);
    EXPECT_EQ(h->order.back(), "Pong");
}

TEST(RoutineTest, InvokeOfUnregisteredMethodLogsError) {
    TestWorld world;
    auto* h = world.Create("h")->AddComponent<Host>();
    LogCapture log;
    h->Invoke("Missing", 0.1f);
    EXPECT_EQ(log.CountOf(LogType::Error), 1);
    EXPECT_FALSE(h->IsInvoking());
}

}  // namespace
