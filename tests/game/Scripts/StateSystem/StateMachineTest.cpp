/*
 * Checks a state machine that updates its current state in each frame and then tries that state's
 * independent transitions in order, while OnFinish transitions are tried when the state reports
 * its finish. The test states write their calls to a shared log, so a test can compare the order
 * of calls as well as the state reached. The transitions are switched by plain flags that belong
 * to the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TestWorld.h"
#include "game/Scripts/StateSystem/AbstractStateMachine.h"
#include "game/Scripts/StateSystem/StateBehavior.h"

using namespace Vornay;

namespace {

ENGINE_ENUM(S, Idle = 0, Walk = 1, Attack = 2)

class Owner : public engine::Behaviour {};

struct Log {
    std::vector<std::string> lines;
};

// A state that logs its calls and can report its finish either from inside its update or, through
// Finish, from outside a frame.
class Recording : public StateBehavior<Owner> {
public:
    Recording(Owner* o, std::string name, Log* log) : StateBehavior(o), name_(std::move(name)), log_(log) {}
    void OnStart() override { log_->lines.push_back(name_ + ".start"); }
    void OnEnd() override { log_->lines.push_back(name_ + ".end"); }
    void OnUpdate() override {
        log_->lines.push_back(name_ + ".update");
        if (finishOnUpdate) InvokeOnFinished();
    }
    void Finish() { InvokeOnFinished(); }
    bool finishOnUpdate = false;

private:
    std::string name_;
    Log* log_;
};

class Machine : public AbstractStateMachine<S> {};

// Members are built in the order written: the states take the owner and the address of the log, so
// both must come before them. The states keep a raw pointer to the log.
struct Fixture {
    engine::TestWorld world;
    Log log;
    Owner* owner = world.Create("o")->AddComponent<Owner>();
    Machine* m = owner->gameObject()->AddComponent<Machine>();
    std::shared_ptr<Recording> idle = std::make_shared<Recording>(owner, "idle", &log);
    std::shared_ptr<Recording> walk = std::make_shared<Recording>(owner, "walk", &log);
    std::shared_ptr<Recording> attack = std::make_shared<Recording>(owner, "attack", &log);
    Fixture() {
        m->states[S::Idle].state = idle;
        m->states[S::Walk].state = walk;
        m->states[S::Attack].state = attack;
    }
};

// The flag is read through the pointer whenever the transition is tried, so it must outlive the
// machine's use of it. A false flag leaves the next state untouched.
StateTransition<S> To(S target, bool* when, StateTransitionType type = StateTransitionType::Independent) {
    return StateTransition<S>([target, when](S& next) {
        if (!*when) return false;
        next = target;
        return true;
    }, type);
}

TEST(StateMachineTest, OnlyFirstTrueIndependentTransitionFires) {
    Fixture f;
    bool yes = true;
    f.m->states[S::Idle].transitions = {To(S::Walk, &yes), To(S::Attack, &yes)};
    f.m->StartMachine();
    // Walk starts in this frame but gets no update in it, and the equally true transition to
    // Attack is not taken.
    f.world.Frame();
    EXPECT_EQ(f.m->CurrentState(), S::Walk);
    EXPECT_EQ(f.log.lines, (std::vector<std::string>{"idle.start", "idle.update", "idle.end", "walk.start"}));
}

TEST(StateMachineTest, StateWithoutTransitionsUpdatesForever) {
    Fixture f;
    f.m->StartMachine();
    f.world.Frames(3);
    EXPECT_EQ(std::count(f.log.lines.begin(), f.log.lines.end(), "idle.update"), 3);
    EXPECT_EQ(f.m->CurrentState(), S::Idle);
}

TEST(StateMachineTest, FinishDuringUpdateSwitchesThenOldIndependentTransitionsRun) {
    Fixture f;
    bool yes = true;
    f.idle->finishOnUpdate = true;
    // On finish Idle goes to Walk; Idle's independent transition (to Attack) still runs this step.
    f.m->states[S::Idle].transitions = {To(S::Walk, &yes, StateTransitionType::OnFinish), To(S::Attack, &yes)};
    f.m->StartMachine();
    // The finish switches to Walk while Idle's update is still running. Walk is then ended without
    // an update of its own.
    f.world.Frame();
    EXPECT_EQ(f.m->CurrentState(), S::Attack);
    EXPECT_EQ(f.log.lines, (std::vector<std::string>{"idle.start", "idle.update", "idle.end", "walk.start", "walk.end",
                                                     "attack.start"}));
}

TEST(StateMachineTest, FinishedStateWithNoMatchingTransitionStaysAndStaleFinishIsIgnored) {
    Fixture f;
    bool no = false, yes = true;
    f.m->states[S::Idle].transitions = {To(S::Walk, &no, StateTransitionType::OnFinish), To(S::Walk, &no)};
    f.m->StartMachine();
    // Called between frames: the finish is handled at once, and with no true transition the state
    // stays as it is.
    f.idle->Finish();
    EXPECT_EQ(f.m->CurrentState(), S::Idle);
    // Lists can be replaced while the machine runs; the next frame uses the new one.
    f.m->states[S::Idle].transitions = {To(S::Walk, &yes)};
    f.world.Frame();
    ASSERT_EQ(f.m->CurrentState(), S::Walk);
    // This transition would lead to Attack if the machine still listened to Idle, so staying in
    // Walk shows that it does not.
    f.m->states[S::Idle].transitions = {To(S::Attack, &yes, StateTransitionType::OnFinish)};
    f.idle->Finish();  // no longer current, no longer subscribed
    EXPECT_EQ(f.m->CurrentState(), S::Walk);
}

TEST(StateMachineTest, StopEndsStateAndFreezesMachine) {
    Fixture f;
    f.m->StartMachine();
    f.m->StopMachine();
    // Cleared after the stop, so the log can hold only what the later frames write.
    f.log.lines.clear();
    f.world.Frames(2);
    EXPECT_TRUE(f.log.lines.empty());
    EXPECT_FALSE(f.m->IsPlaying());
}

}  // namespace
