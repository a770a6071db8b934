/*
 * Drives the tween scheduler frame by frame and checks when cases step, pause, finish, die and
 * leave their slots. A case started through Tween or StartProbe takes a slot in its phase and
 * gains elapsed time divided by duration in each pass that steps it. Probes record the states they
 * are stepped with, so the expected lists can be exact. Unless a test passes its own value, a
 * frame lasts 0.25 s. The phases are static and shared, so counts and slot numbers depend on the
 * order in which a test starts, kills and frames its cases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "game/Modules/Tween/Tween.h"
#include "game/Modules/Tween/TweenExtensions.h"
#include "tests/game/Modules/Tween/TweenTestSupport.h"

using namespace Vornay;
using Vornay::testing::ProbeCase;
using Vornay::testing::TweenWorld;

using TweenScheduler = TweenWorld;

TEST_F(TweenScheduler, DelayedCallFiresInThePassInWhichProgressReachesOne) {
    int calls = 0;
    auto c = Tween::DelayedCall(1.0f, [&] { ++calls; });
    ASSERT_NE(c, nullptr);
    // Three frames give 0.75 of the one-second delay. The fourth reaches exactly 1, and the case
    // is already inactive when that pass returns.
    Frames(3);
    EXPECT_EQ(calls, 0);
    Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(c->IsActive());
    Frames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(c->ActiveID(), -1);
}

TEST_F(TweenScheduler, DelayedCallWithoutDelayCallsAtOnceAndReturnsNoCase) {
    // Without a positive delay the callback has run before DelayedCall returns, so there is no
    // case to hand back. Callers that chain on the result must allow for null, as the two helpers
    // below do.
    for (float delay : {0.0f, -1.0f}) {
        int calls = 0;
        EXPECT_EQ(Tween::DelayedCall(delay, [&] { ++calls; }), nullptr);
        EXPECT_EQ(calls, 1);
    }
    EXPECT_EQ(Tween::DelayedCall(0.0f, nullptr), nullptr);
    EXPECT_FALSE(TweenExtensions::KillActive(nullptr));
    EXPECT_FALSE(TweenExtensions::CompleteActive(nullptr));
}

TEST_F(TweenScheduler, DegenerateDurationsCompleteInTheFirstPassInWhichTimeAdvances) {
    for (float duration : {0.0f, -2.0f, std::numeric_limits<float>::quiet_NaN()}) {
        auto probe = StartProbe(duration);
        probe->SetUnscaledMode(true);
        // A pass in which no time elapses must leave even a zero-duration case unfinished. It
        // still steps the probe once, which is why two states are expected after the next frame.
        world.Frame(0.0f);
        EXPECT_EQ(probe->completions, 0) << duration;
        EXPECT_TRUE(probe->IsActive()) << duration;
        Frame();
        EXPECT_EQ(probe->completions, 1) << duration;
        ASSERT_EQ(probe->invokedStates.size(), 2u);
        // Plain division of 0.25 by these durations would give infinity, -0.125 or NaN. The state
        // has to come out as exactly 1 instead.
        EXPECT_FLOAT_EQ(probe->invokedStates.back(), 1.0f) << duration;
    }
}

TEST_F(TweenScheduler, CompletingStepSeesStateAboveOneThenTheFinalValue) {
    std::vector<float> values;
    Tween::DoFloat(0.0f, 3.0f, 0.4f, [&](float v) { values.push_back(v); });
    Frames(3);
    // 0.625 of the way, then state 1.25 (an overshooting step), then the result from the end step.
    ASSERT_EQ(values.size(), 3u);
    // The first step gives 0.25 / 0.4 = 0.625, times 3 is 1.875. The second gives 1.25 * 3 = 3.75,
    // beyond the target, because progress is not clamped; a callback has to cope with that. The
    // third frame adds nothing.
    EXPECT_FLOAT_EQ(values[0], 1.875f);
    EXPECT_FLOAT_EQ(values[1], 3.75f);
    EXPECT_FLOAT_EQ(values[2], 3.0f);
}

TEST_F(TweenScheduler, StartDelayHoldsProgressIncludingTheStepInWhichItRunsOut) {
    std::vector<float> values;
    Tween::DoFloat(
        0.0f, 1.0f, 0.5f, [&](float v) { values.push_back(v); }, 0.5f);
    Frames(2);
    EXPECT_TRUE(values.empty());
    Frames(2);
    // The second frame brings the delay to 0.5 s but is used up by it, with nothing carried over
    // into progress. The third gives 0.25 / 0.5 = 0.5, and the fourth gives 1 followed by the end
    // value.
    EXPECT_EQ(values, (std::vector<float>{0.5f, 1.0f, 1.0f}));
}

TEST_F(TweenScheduler, AtTimeScaleZeroScaledCasesStandStillAndUnscaledOnesRun) {
    engine::Time::SetTimeScale(0.0f);
    int scaled = 0;
    int unscaled = 0;
    auto delayed = StartProbe(1.0f);
    delayed->SetDelay(0.5f);
    Tween::DelayedCall(0.5f, [&] { ++scaled; });
    Tween::DelayedCall(
        0.5f, [&] { ++unscaled; }, true);
    Frames(4);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
    // The delay runs on the same clock as the progress, so for a scaled case it must not have
    // moved either.
    EXPECT_EQ(delayed->CurrentDelay(), 0.0f);

    // Completing a scaled case while time stands still finishes it only once time runs again.
    delayed->Complete();
    Frames(2);
    EXPECT_EQ(delayed->completions, 0);
    engine::Time::SetTimeScale(1.0f);
    Frame();
    EXPECT_EQ(delayed->completions, 1);
    // The scaled call gained nothing during the stopped frames, so its 0.5 s still needs two
    // running frames: not yet after this one, but after the next.
    EXPECT_EQ(scaled, 0);
    Frame();
    EXPECT_EQ(scaled, 1);
}

TEST_F(TweenScheduler, KilledCasesRunNoCompletionStepOrEvent) {
    struct Row {
        const char* name;
        void (*act)(TweenCase&);
    };
    const Row rows[] = {
        {"kill twice",
         [](TweenCase& c) {
             c.Kill();
             c.Kill();
         }},
        {"kill then complete",
         [](TweenCase& c) {
             c.Kill();
             c.Complete();
         }},
        {"complete then kill",
         [](TweenCase& c) {
             // Complete only marks the case; the completing step and the event wait for the next
             // pass. A kill that arrives before that pass therefore still cancels both.
             c.Complete();
             c.Kill();
         }},
    };
    for (const Row& row : rows) {
        auto probe = StartProbe(0.5f);
        int events = 0;
        probe->OnComplete([&] { ++events; });
        row.act(*probe);
        Frames(3);
        EXPECT_EQ(probe->completions, 0) << row.name;
        EXPECT_EQ(events, 0) << row.name;
        EXPECT_TRUE(probe->invokedStates.empty()) << row.name;
        EXPECT_EQ(probe->ActiveID(), -1) << row.name;
    }
    EXPECT_EQ(PerFramePhase().tweensCount, 0);
}

TEST_F(TweenScheduler, CompletedCaseStepsOnceMoreThenFinishesInTheSamePass) {
    auto probe = StartProbe(10.0f);
    Frame();
    probe->Pause();
    probe->Complete();
    // Complete has to lift the pause as well, since a paused case is not stepped and would never
    // reach its end.
    EXPECT_FALSE(probe->IsPaused());
    Frame();
    ASSERT_EQ(probe->invokedStates.size(), 2u);
    // Complete moves progress to 1 and the following step adds 0.25 / 10 on top, so the state is
    // about 1.025.
    EXPECT_GT(probe->invokedStates[1], 1.0f);
    EXPECT_EQ(probe->completions, 1);
}

TEST_F(TweenScheduler, CaseStartedFromACompletionCallbackIsSteppedInTheSamePass) {
    std::shared_ptr<ProbeCase> second;
    // The callback runs in the middle of the pass. The new case takes a slot that the pass has yet
    // to reach, so it gains 0.25 in the frame that started it.
    Tween::DelayedCall(0.25f, [&] { second = StartProbe(1.0f); });
    Frame();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->invokedStates, std::vector<float>{0.25f});
}

TEST_F(TweenScheduler, FullPhasesGrowByFiftyWithTheWarning) {
    engine::LogCapture log;
    // The per-frame phase has 300 slots here, so 300 cases fit without a log line and the next one
    // forces the growth to 350.
    for (int i = 0; i < 300; ++i) StartProbe(5.0f);
    EXPECT_EQ(log.Lines().size(), 0u);
    StartProbe(5.0f);
    EXPECT_EQ(PerFramePhase().tweens.size(), 350u);
    EXPECT_TRUE(
        log.Contains("[Tween]: The amount of the tweens (update) was adjusted. Current size - 350. "
                     "Change the default amount to prevent performance leak!"));

    StartProbe(5.0f, UpdateMethod::AfterFrame);
    EXPECT_EQ(Tween::GetPhase(UpdateMethod::AfterFrame)->tweens.size(), 50u);
    EXPECT_TRUE(
        log.Contains("[Tween]: The amount of the tweens (late) was adjusted. Current size - 50. "
                     "Change the default amount to prevent performance leak!"));
    // The first 30 cases fill the physics slots and the 31st grows them from 30 to 80. The
    // after-frame phase above started with none, so a single case was enough there.
    for (int i = 0; i < 31; ++i) StartProbe(5.0f, UpdateMethod::PhysicsStep);
    EXPECT_TRUE(
        log.Contains("[Tween]: The amount of the tweens (fixed) was adjusted. Current size - 80. "
                     "Change the default amount to prevent performance leak!"));
    EXPECT_EQ(log.Lines().size(), 3u);
}

TEST_F(TweenScheduler, CompactionKeepsStartOrderAndMatchingSlots) {
    std::vector<std::shared_ptr<ProbeCase>> cases;
    for (int i = 0; i < 8; ++i) cases.push_back(StartProbe(5.0f));
    cases[2]->Kill();
    cases[5]->Kill();
    Frame();
    EXPECT_EQ(PerFramePhase().tweensCount, 6);
    // The pass only empties the slots and raises this flag. The survivors are moved down when the
    // next case starts.
    EXPECT_TRUE(PerFramePhase().requiresActiveReorganization);

    auto added = StartProbe(5.0f);
    // Slots 2 and 5 are free, so cases 3 and 4 move to slots 2 and 3, and cases 6 and 7 to slots 4
    // and 5. The new case then takes slot 6. ActiveID has to follow each move, or it would name a
    // slot that holds another case.
    const std::vector<int> survivors = {0, 1, 3, 4, 6, 7};
    for (std::size_t slot = 0; slot < survivors.size(); ++slot) {
        const auto& c = cases[static_cast<std::size_t>(survivors[slot])];
        EXPECT_EQ(PerFramePhase().tweens[slot], c) << slot;
        EXPECT_EQ(c->ActiveID(), static_cast<int>(slot));
    }
    EXPECT_EQ(added->ActiveID(), 6);
    EXPECT_EQ(PerFramePhase().tweens[6], added);
    EXPECT_EQ(PerFramePhase().tweens[7], nullptr);
    EXPECT_EQ(PerFramePhase().maxActiveLookupID, 6);
    EXPECT_EQ(cases[2]->ActiveID(), -1);
}

TEST_F(TweenScheduler, CompactionAfterRemovingTheTopSlotOnlyLowersTheMaximum) {
    auto a = StartProbe(5.0f);
    auto b = StartProbe(5.0f);
    b->Kill();
    Frame();
    // Nothing lies above the removed slot, so no case has to move: the first keeps slot 0 and the
    // new one takes slot 1 again.
    auto c = StartProbe(5.0f);
    EXPECT_EQ(a->ActiveID(), 0);
    EXPECT_EQ(c->ActiveID(), 1);
    EXPECT_EQ(PerFramePhase().maxActiveLookupID, 1);
}

TEST_F(TweenScheduler, NextFrameCountsPassesOfItsPhase) {
    std::vector<std::string> fired;
    Tween::NextFrame([&] { fired.push_back("before pass"); });
    Tween::NextFrame([&] { fired.push_back("offset 2"); }, 2);
    // This callback fires inside the first pass, so its NextFrame counts from there and runs in
    // the second. Those registered before the first pass count that pass as their first.
    Tween::DelayedCall(0.25f, [&] { Tween::NextFrame([&] { fired.push_back("from callback"); }); });
    Frame();
    EXPECT_EQ(fired, std::vector<std::string>{"before pass"});
    Frame();
    EXPECT_EQ(fired, (std::vector<std::string>{"before pass", "offset 2", "from callback"}));
    // The value 7 matches no phase, and the answer is a null case.
    EXPECT_EQ(Tween::NextFrame([] {}, 1, false, static_cast<UpdateMethod>(7)), nullptr);
}

TEST_F(TweenScheduler, EachPhaseIsSteppedByItsOwnCallback) {
    // At 0.125 s a step, physics runs twice in a 0.25 s frame. Its one-second call therefore takes
    // eight steps and falls in the fourth frame, like the other two.
    engine::Time::SetFixedDeltaTime(0.125f);
    int perFrame = 0;
    int physics = 0;
    int afterFrame = 0;
    Tween::DelayedCall(1.0f, [&] { ++perFrame; });
    Tween::DelayedCall(
        1.0f, [&] { ++physics; }, false, UpdateMethod::PhysicsStep);
    Tween::DelayedCall(
        1.0f, [&] { ++afterFrame; }, false, UpdateMethod::AfterFrame);
    Frames(2);
    // Two physics steps per frame.
    EXPECT_EQ(Tween::GetPhase(UpdateMethod::PhysicsStep)->framesCount, 4);
    EXPECT_EQ(Tween::GetPhase(UpdateMethod::AfterFrame)->framesCount, 2);
    EXPECT_EQ(physics, 0);
    Frames(2);
    EXPECT_EQ(physics, 1);
    EXPECT_EQ(perFrame, 1);
    EXPECT_EQ(afterFrame, 1);
}

TEST_F(TweenScheduler, IdlePhaseOnlyCountsItsPasses) {
    Frames(3);
    EXPECT_EQ(PerFramePhase().framesCount, 3);
    EXPECT_FALSE(PerFramePhase().hasActiveTweens);
}

TEST_F(TweenScheduler, SecondSchedulerComponentDoesNotStepThePhases) {
    auto* other = world.Create("Other")->AddComponent<Tween>();
    EXPECT_EQ(Tween::Instance(), scheduler);
    ASSERT_NE(other, scheduler);
    int calls = 0;
    Tween::DelayedCall(1.0f, [&] { ++calls; });
    // If both components stepped the phase, three frames would make six passes and the one-second
    // call would already fire in the second frame.
    Frames(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(PerFramePhase().framesCount, 3);
}

TEST_F(TweenScheduler, GroupReportsOnceAfterItsLastMemberUnlessOneIsKilled) {
    int groupCalls = 0;
    std::vector<std::string> order;
    {
        auto group = Tween::BeginTweenCaseCollection();
        ASSERT_NE(group, nullptr);
        // Cases started between Begin and End join the open group by themselves, with no AddTween
        // call.
        Tween::DelayedCall(0.25f, [] {});
        Tween::DelayedCall(0.5f, [] {});
        Tween::DelayedCall(0.75f, [] {})->OnComplete([&] { order.push_back("member"); });
        Tween::EndTweenCaseCollection();
        group->OnComplete([&] {
            ++groupCalls;
            order.push_back("group");
        });
        EXPECT_EQ(group->TweensCount(), 3);
    }  // the members keep the group alive
    Frames(2);
    EXPECT_EQ(groupCalls, 0);
    Frames(3);
    EXPECT_EQ(groupCalls, 1);
    // The group joined its last member while that member was being started, before the member's
    // own listener was attached, and its report comes first.
    EXPECT_EQ(order, (std::vector<std::string>{"group", "member"}));

    int killedGroupCalls = 0;
    auto group = Tween::BeginTweenCaseCollection();
    auto first = Tween::DelayedCall(0.25f, [] {});
    auto second = Tween::DelayedCall(0.5f, [] {});
    Tween::EndTweenCaseCollection();
    group->OnComplete([&] { ++killedGroupCalls; });
    // A killed member does not count as finished, so the group stays incomplete even after its
    // other member has completed.
    second->Kill();
    Frames(4);
    EXPECT_EQ(killedGroupCalls, 0);
    EXPECT_FALSE(group->IsComplete());
    EXPECT_TRUE(first->IsCompleted());
}

TEST_F(TweenScheduler, SecondBeginWhileAGroupIsOpenIsRefusedAndNullMembersAreIgnored) {
    engine::LogCapture log;
    auto group = Tween::BeginTweenCaseCollection();
    EXPECT_EQ(Tween::BeginTweenCaseCollection(), nullptr);
    EXPECT_TRUE(log.Contains("[Tween]: A tween case collection is already open! Call EndTweenCaseCollection first."));
    group->AddTween(nullptr);
    auto same = group + std::shared_ptr<TweenCase>();
    EXPECT_EQ(same, group);
    EXPECT_EQ(group->TweensCount(), 0);
    // A group without members counts as complete.
    EXPECT_TRUE(group->IsComplete());
    Tween::EndTweenCaseCollection();
    // The refused Begin opened nothing and needs no End of its own. One End closes the first
    // group, and the next Begin is accepted.
    EXPECT_NE(Tween::BeginTweenCaseCollection(), nullptr);
    Tween::EndTweenCaseCollection();
}

TEST_F(TweenScheduler, GroupCompleteAndKillReachEveryMember) {
    auto group = std::make_shared<TweenCaseCollection>();
    auto a = StartProbe(5.0f);
    auto b = StartProbe(5.0f);
    // The operator returns the group it was given, so additions can be chained from left to right.
    group = group + a + b;
    group->Complete();
    // The members are marked complete at once, and the group with them, while their end steps wait
    // for the next pass.
    EXPECT_TRUE(group->IsComplete());
    Frame();
    EXPECT_EQ(a->completions + b->completions, 2);

    auto c = StartProbe(5.0f);
    auto d = StartProbe(5.0f);
    auto other = std::make_shared<TweenCaseCollection>() + c + d;
    other->Kill();
    EXPECT_FALSE(c->IsActive());
    EXPECT_FALSE(d->IsActive());
}

TEST_F(TweenScheduler, PausingAPhaseAfterRemovalsReachesEveryLiveCase) {
    std::vector<std::shared_ptr<ProbeCase>> cases;
    for (int i = 0; i < 5; ++i) cases.push_back(StartProbe(5.0f));
    cases[0]->Kill();
    cases[1]->Kill();
    Frame();
    // The kills left slots 0 and 1 empty, and slots are closed up only when a case starts, so the
    // live cases still sit in 2, 3 and 4. A loop bounded by the count of three would stop at slot
    // 2 and miss the last two.
    Tween::Pause(UpdateMethod::PerFrame);
    for (int i = 2; i < 5; ++i) EXPECT_TRUE(cases[static_cast<std::size_t>(i)]->IsPaused()) << i;
    const auto steps = cases[4]->invokedStates.size();
    Frame();
    EXPECT_EQ(cases[4]->invokedStates.size(), steps);
    Tween::ResumeAll();
    Frame();
    EXPECT_EQ(cases[4]->invokedStates.size(), steps + 1);
    Tween::RemoveAll();
    for (int i = 2; i < 5; ++i) EXPECT_FALSE(cases[static_cast<std::size_t>(i)]->IsActive()) << i;
    Frame();
    EXPECT_EQ(PerFramePhase().tweensCount, 0);
}

TEST_F(TweenScheduler, KillingACaseThatNeverStartedTouchesNoSlot) {
    auto running = StartProbe(5.0f);
    auto idle = std::make_shared<ProbeCase>();
    EXPECT_EQ(idle->ActiveID(), -1);
    // An ActiveID of -1 means that the case holds no slot. Killing it must not disturb slot 0,
    // where the running probe sits.
    EXPECT_FALSE(TweenExtensions::KillActive(idle));
    idle->Kill();
    Frame();
    EXPECT_TRUE(running->IsActive());
    EXPECT_EQ(running->ActiveID(), 0);
    EXPECT_EQ(PerFramePhase().tweens[0], running);
    EXPECT_EQ(running->invokedStates.size(), 1u);
    // A killed case is not started again.
    idle->StartTween();
    EXPECT_EQ(PerFramePhase().tweensCount, 1);
}

TEST_F(TweenScheduler, CaseIsStartedOnlyOnce) {
    auto probe = StartProbe(5.0f);
    // A second registration would take another slot and step the probe twice in each frame.
    probe->StartTween();
    EXPECT_EQ(PerFramePhase().tweensCount, 1);
    Frame();
    EXPECT_EQ(probe->invokedStates.size(), 1u);
}

TEST_F(TweenScheduler, ExceptionInACaseIsLoggedAndKillsOnlyThatCase) {
    engine::LogCapture log;
    auto failingStep = StartProbe(5.0f);
    failingStep->throwInInvoke = true;
    // One frame fills this duration, so here it is the end step that throws, whereas the first
    // probe throws in an ordinary step.
    auto failingEnd = StartProbe(0.25f);
    failingEnd->throwInComplete = true;
    int endEvents = 0;
    failingEnd->OnComplete([&] { ++endEvents; });
    auto healthy = StartProbe(5.0f);
    Frame();
    EXPECT_TRUE(log.Contains("Exception in tween case: probe step failed"));
    EXPECT_TRUE(log.Contains("Exception in tween case: probe end failed"));
    EXPECT_FALSE(failingStep->IsActive());
    EXPECT_FALSE(failingEnd->IsActive());
    // The event comes after the end step, so a throw there means that listeners are not told of a
    // completion.
    EXPECT_EQ(endEvents, 0);
    EXPECT_TRUE(healthy->IsActive());
    Frame();
    EXPECT_EQ(healthy->invokedStates.size(), 2u);
    EXPECT_EQ(PerFramePhase().tweensCount, 1);
}

TEST_F(TweenScheduler, FailingValidationKillsWithoutCompletion) {
    auto probe = StartProbe(0.25f);
    int events = 0;
    probe->OnComplete([&] { ++events; });
    // One frame would otherwise complete this probe. Validation comes before the step, so a failed
    // check leaves no recorded state, no end step and no event.
    probe->valid = false;
    Frame();
    EXPECT_FALSE(probe->IsActive());
    EXPECT_TRUE(probe->invokedStates.empty());
    EXPECT_EQ(probe->completions, 0);
    EXPECT_EQ(events, 0);
}

TEST_F(TweenScheduler, UpdateMethodOfAStartedCaseStaysWithALogLine) {
    engine::LogCapture log;
    auto probe = StartProbe(5.0f);
    // The probe already holds a per-frame slot, and a changed update method would name a phase
    // that does not contain it. The kill below shows that it still leaves the phase it was started
    // in.
    probe->SetUpdateMethod(UpdateMethod::PhysicsStep);
    EXPECT_EQ(probe->GetUpdateMethod(), UpdateMethod::PerFrame);
    EXPECT_TRUE(log.Contains("[Tween]: The update method of a started tween case can't be changed!"));
    probe->Kill();
    Frame();
    EXPECT_EQ(PerFramePhase().tweensCount, 0);
}

TEST_F(TweenScheduler, CompleteActiveNeedsAnActiveUnfinishedCase) {
    auto probe = StartProbe(5.0f);
    EXPECT_TRUE(TweenExtensions::CompleteActive(probe));
    // No pass has run in between, so this call is refused because the case is already marked
    // complete, not because it has left its slot.
    EXPECT_FALSE(TweenExtensions::CompleteActive(probe));
    auto killed = StartProbe(5.0f);
    killed->Kill();
    EXPECT_FALSE(TweenExtensions::CompleteActive(killed));
    EXPECT_FALSE(killed->IsCompleted());

    // The list helpers skip null entries, and further down a null pointer to a list is accepted
    // too.
    std::vector<std::shared_ptr<ProbeCase>> cases = {StartProbe(5.0f), nullptr, StartProbe(5.0f)};
    TweenExtensions::CompleteActive(cases);
    EXPECT_TRUE(cases[0]->IsCompleted());
    EXPECT_TRUE(cases[2]->IsCompleted());
    TweenExtensions::KillActive(cases);
    EXPECT_FALSE(cases[0]->IsActive());
    const std::vector<std::shared_ptr<TweenCase>>* none = nullptr;
    TweenExtensions::KillActive(none);
}

TEST_F(TweenScheduler, DestroyObjectEmptiesThePhasesAndMarksTheCasesKilled) {
    auto a = StartProbe(5.0f);
    auto b = StartProbe(5.0f, UpdateMethod::PhysicsStep);
    // This leaves one case waiting for removal and one still live. DestroyObject has to deal with
    // both, including the queue of pending kills, so that no old entry is left for the next pass
    // once a fresh case takes slot 0.
    a->Kill();
    Tween::DestroyObject();
    for (const auto& c : {a, b}) {
        EXPECT_FALSE(c->IsActive());
        EXPECT_TRUE(c->IsKilling());
        EXPECT_EQ(c->ActiveID(), -1);
        EXPECT_FALSE(TweenExtensions::KillActive(c));
    }
    EXPECT_EQ(PerFramePhase().tweensCount, 0);
    EXPECT_TRUE(PerFramePhase().killingTweens.empty());
    auto fresh = StartProbe(5.0f);
    EXPECT_EQ(fresh->ActiveID(), 0);
    Frame();
    EXPECT_EQ(fresh->invokedStates.size(), 1u);
    EXPECT_TRUE(a->invokedStates.empty());
}

TEST_F(TweenScheduler, DestroyObjectFromInsideAPassEndsThePassSafely) {
    int later = 0;
    Tween::DelayedCall(0.25f, [] { Tween::DestroyObject(); });
    auto after = StartProbe(5.0f);
    Frame();
    EXPECT_FALSE(after->IsActive());
    // The delayed call sits in the slot before this probe, so the probe is dropped before the pass
    // gets to it and must not be stepped.
    EXPECT_TRUE(after->invokedStates.empty());
    EXPECT_EQ(PerFramePhase().tweensCount, 0);
    Tween::DelayedCall(0.25f, [&] { ++later; });
    Frame();
    EXPECT_EQ(later, 1);
}

TEST_F(TweenScheduler, RoutinesRunOnTheSchedulerAndStopWithDestroyObject) {
    int steps = 0;
    // The lambda is kept in a variable because a coroutine reaches its captures through the lambda
    // object, which has to outlive every resumption.
    auto routine = [&]() -> engine::Routine {
        for (;;) {
            ++steps;
            co_await engine::NextFrame();
        }
    };
    auto handle = Tween::InvokeCoroutine(routine());
    // InvokeCoroutine runs the routine up to its first co_await, so one step is counted before any
    // frame.
    EXPECT_EQ(steps, 1);
    Frames(2);
    EXPECT_EQ(steps, 3);
    Tween::DestroyObject();
    Frames(2);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(engine::Routines::IsRunning(handle));

    auto second = Tween::InvokeCoroutine(routine());
    Tween::StopCustomCoroutine(second);
    Frame();
    // The second routine made its one step when it was started; stopping it before the frame
    // prevents a fifth.
    EXPECT_EQ(steps, 4);
}

TEST(TweenReset, WorldResetEmptiesThePhasesAndForgetsTheScheduler) {
    std::shared_ptr<TweenCase> leftover;
    {
        engine::TestWorld world;
        world.Create("Tween")->AddComponent<Tween>()->Initialise(10, 10, 10, false);
        leftover = Tween::DelayedCall(5.0f, [] {});
        EXPECT_NE(Tween::Instance(), nullptr);
    }
    // The first world ended with a case still running. By the time a second world exists, nothing
    // of that may be left in the static phases.
    engine::TestWorld next;
    EXPECT_EQ(Tween::Instance(), nullptr);
    EXPECT_FALSE(leftover->IsActive());
    for (auto m : {UpdateMethod::PerFrame, UpdateMethod::PhysicsStep, UpdateMethod::AfterFrame}) {
        EXPECT_EQ(Tween::GetPhase(m)->tweensCount, 0);
        EXPECT_EQ(Tween::GetPhase(m)->framesCount, 0);
        // Even the ten slots per phase are gone, not merely empty.
        EXPECT_TRUE(Tween::GetPhase(m)->tweens.empty());
    }
}

// Float cases are stepped from a record beside their slot: what a caller changes or reads on the
// case while it runs must reach, and come from, that record.
TEST_F(TweenScheduler, FloatCaseChangedWhileRunningStepsWithTheChangeAndReportsItsProgress) {
    std::vector<float> values;
    auto c = Tween::DoFloat(0.0f, 8.0f, 1.0f, [&](float v) { values.push_back(v); });
    Frame();
    EXPECT_FLOAT_EQ(c->State(), 0.25f);
    c->SetDuration(0.5f);  // now half a unit of progress per step
    Frame();
    EXPECT_FLOAT_EQ(c->State(), 0.75f);
    c->Pause();
    Frame();
    Tween::Resume(UpdateMethod::PerFrame);
    c->SetDelay(0.25f);  // restarts the delay spent: one step held
    Frame();
    EXPECT_FLOAT_EQ(c->CurrentDelay(), 0.25f);
    EXPECT_FLOAT_EQ(c->State(), 0.75f);
    // Reset takes progress back to 0 but leaves the changed duration and the spent delay alone:
    // the next step is not held and gives 0.25 / 0.5 = 0.5.
    c->Reset();
    // QuadIn squares the state, so 0.5 gives 0.25 * 8 = 2. The completing step later gives 1.5
    // squared, 2.25, and 2.25 * 8 = 18.
    c->SetEasing(Ease::Type::QuadIn);
    Frame();
    EXPECT_FLOAT_EQ(c->State(), 0.5f);
    EXPECT_FALSE(c->IsCompleted());
    c->Complete();
    EXPECT_TRUE(c->IsCompleted());
    Frame();
    EXPECT_FALSE(c->IsActive());
    EXPECT_FLOAT_EQ(c->State(), 1.5f);  // the last step's progress, kept after the case left its slot
    // The completed case steps once more (eased 1.5) before its end value.
    EXPECT_EQ(values, (std::vector<float>{2.0f, 6.0f, 2.0f, 18.0f, 8.0f}));
}

TEST_F(TweenScheduler, FloatCallbackThatGrowsThePhaseOrKillsItsCaseIsSafe) {
    // Two slots hold exactly the two cases below, so the starts made inside the first callback
    // force the phase to grow during that case's own step.
    scheduler->Initialise(2, 2, 2, false);
    std::vector<float> grown;
    std::shared_ptr<TweenCase> self;
    int selfCalls = 0;
    auto grower = Tween::DoFloat(0.0f, 4.0f, 1.0f, [&](float v) {
        // The first step starts enough cases to move every slot record.
        if (grown.empty()) {
            for (int i = 0; i < 60; ++i) Tween::DoFloat(0.0f, 1.0f, 10.0f, [](float) {});
        }
        // Storing the value only after the starts makes the callback use its captures once the
        // slot records have moved.
        grown.push_back(v);
    });
    self = Tween::DoFloat(0.0f, 1.0f, 0.25f, [&](float) {
        ++selfCalls;
        self->Kill();
    });
    int completed = 0;
    self->OnComplete([&] { ++completed; });
    Frame();
    Frame();
    EXPECT_EQ(grown, (std::vector<float>{1.0f, 2.0f}));
    EXPECT_EQ(selfCalls, 1);  // killed in its completing step: no end step, no event
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(self->IsActive());
    // The 60 cases started in the callback and the growing case itself remain.
    EXPECT_EQ(PerFramePhase().tweensCount, 61);
}

// Float cases take a step of their own; under every setting it must match the step of any other case.
TEST_F(TweenScheduler, FloatCasesStepAsOtherCasesDoUnderEverySetting) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Setting {
        const char* name;
        float duration;
        float delay;
        bool unscaled;
        float timeScale;
        bool pausedForTwoFrames;
        Ease::Type easing;
    };
    const Setting settings[] = {
        {"plain", 1.0f, 0.0f, false, 1.0f, false, Ease::Type::Linear},
        {"delayed", 0.5f, 0.5f, false, 1.0f, false, Ease::Type::Linear},
        {"eased", 1.0f, 0.0f, false, 1.0f, false, Ease::Type::QuadIn},
        {"no duration", 0.0f, 0.0f, false, 1.0f, false, Ease::Type::Linear},
        {"NaN duration", nan, 0.0f, false, 1.0f, false, Ease::Type::Linear},
        {"half speed", 1.0f, 0.0f, false, 0.5f, false, Ease::Type::Linear},
        {"time stopped", 1.0f, 0.0f, false, 0.0f, false, Ease::Type::Linear},
        {"delayed, time stopped", 1.0f, 0.25f, false, 0.0f, false, Ease::Type::Linear},
        {"unscaled, time stopped", 1.0f, 0.25f, true, 0.0f, false, Ease::Type::Linear},
        {"paused", 1.0f, 0.0f, false, 1.0f, true, Ease::Type::Linear},
    };
    for (const Setting& s : settings) {
        SCOPED_TRACE(s.name);
        engine::Time::SetTimeScale(s.timeScale);
        std::vector<float> values;
        auto floatCase = Tween::DoFloat(
            0.0f, 1.0f, s.duration, [&](float v) { values.push_back(v); }, s.delay, s.unscaled);
        auto probe = StartProbe(s.duration);
        for (const std::shared_ptr<TweenCase>& c : {floatCase, std::shared_ptr<TweenCase>(probe)}) {
            c->SetDelay(s.delay);
            c->SetUnscaledMode(s.unscaled);
            c->SetEasing(s.easing);
            if (s.pausedForTwoFrames) c->Pause();
        }
        // Eight frames are just enough for the half-speed row, which gains 0.125 a frame and
        // reaches 1 in the last of them.
        for (int frame = 0; frame < 8; ++frame) {
            if (s.pausedForTwoFrames && frame == 2) Tween::ResumeAll();
            Frame();
            // Exact comparison is intended: both kinds of step must arrive at the same float, not
            // merely a close one.
            EXPECT_EQ(floatCase->State(), probe->State()) << frame;
            EXPECT_EQ(floatCase->CurrentDelay(), probe->CurrentDelay()) << frame;
            EXPECT_EQ(floatCase->IsCompleted(), probe->IsCompleted()) << frame;
            EXPECT_EQ(floatCase->IsActive(), probe->IsActive()) << frame;
        }
        std::vector<float> expected;
        for (float state : probe->invokedStates) expected.push_back(probe->Interpolate(state));
        // A probe does not record its end step among its states, while a float case passes its end
        // value to the callback, so that last 1 is added by hand. Rows in which time stands still
        // do not complete and get none.
        if (probe->completions == 1) expected.push_back(1.0f);
        EXPECT_EQ(values, expected);
        Tween::RemoveAll();
        Frame();
    }
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(TweenScheduler, FloatCallbackThatDestroysTheSchedulerAndStartsACaseIsSafe) {
    int calls = 0;
    std::vector<float> later;
    Tween::DoFloat(0.0f, 1.0f, 1.0f, [&](float) {
        Tween::DestroyObject();
        Tween::DoFloat(0.0f, 4.0f, 1.0f, [&](float v) { later.push_back(v); });
        ++calls;  // this callback is still running: its captures must be intact
    });
    auto dropped = Tween::DoFloat(0.0f, 1.0f, 1.0f, [](float) { ADD_FAILURE() << "a dropped case ran"; });
    Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(dropped->IsActive());
    Frame();
    EXPECT_EQ(calls, 1);
    // The case started after DestroyObject is left alone for the rest of that pass. Its single
    // step comes in the second frame, 0.25 * 4 = 1; a step in the first as well would have added a
    // 2.
    EXPECT_EQ(later, (std::vector<float>{1.0f}));
}

TEST_F(TweenScheduler, FloatCaseThatThrowsIsLoggedAndKilledAlone) {
    engine::LogCapture log;
    int healthy = 0;
    auto failing = Tween::DoFloat(0.0f, 1.0f, 1.0f, [](float) { throw std::runtime_error("float step failed"); });
    Tween::DoFloat(0.0f, 1.0f, 1.0f, [&](float) { ++healthy; });
    Frames(2);
    EXPECT_TRUE(log.Contains("Exception in tween case: float step failed"));
    EXPECT_FALSE(failing->IsActive());
    // The healthy case sits behind the failing one, so a count of 2 shows that the first pass went
    // on after the exception.
    EXPECT_EQ(healthy, 2);
    EXPECT_EQ(PerFramePhase().tweensCount, 1);
}

TEST_F(TweenScheduler, FinishedFloatCaseLetsGoOfItsCallbackThoughItsHandleIsKept) {
    auto captured = std::make_shared<int>(0);
    auto c = Tween::DoFloat(0.0f, 1.0f, 0.25f, [captured](float) { ++*captured; });
    c->SetEasing(Ease::Type::QuadIn);
    c->SetUnscaledMode(true);
    Frame();
    EXPECT_FALSE(c->IsActive());
    EXPECT_EQ(*captured, 2);  // the completing step, then the end value
    // The callback held a copy of this pointer, so a count of 1 means that the callback is gone
    // even though c still keeps the case alive.
    EXPECT_EQ(captured.use_count(), 1);

    // A case started after it begins from its own settings, not from what the finished one left.
    std::vector<float> values;
    Tween::DoFloat(0.0f, 2.0f, 1.0f, [&](float v) { values.push_back(v); });
    Frame();
    // A leftover QuadIn would turn 0.25 into 0.0625 and give 0.125 here instead of 0.5.
    EXPECT_EQ(values, (std::vector<float>{0.5f}));
}

TEST_F(TweenScheduler, PassStartedFromInsideAPassOfTheSamePhaseIsNotRun) {
    std::vector<float> values;
    Tween::DoFloat(0.0f, 1.0f, 1.0f, [&](float v) {
        values.push_back(v);
        scheduler->Update();  // would step this case again, inside its own step
    });
    Frames(2);
    // One value per frame shows that the nested Update stepped nothing, and the pass count of 2
    // that it was not counted either.
    EXPECT_EQ(values, (std::vector<float>{0.25f, 0.5f}));
    EXPECT_EQ(PerFramePhase().framesCount, 2);
}
