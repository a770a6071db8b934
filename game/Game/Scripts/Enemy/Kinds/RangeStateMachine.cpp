/*
 * Registers four states and the conditions between them. Patrolling and a finished attack share
 * one choice of next state, while Following and Fleeing have their own rules.
 */
#include "game/Game/Scripts/Enemy/Kinds/RangeStateMachine.h"

#include "engine/assets/Registration.h"
#include "game/Game/Scripts/Enemy/States/AimAndAttackState.h"
#include "game/Game/Scripts/Enemy/States/FleeingState.h"
#include "game/Game/Scripts/Enemy/States/FollowingState.h"
#include "game/Game/Scripts/Enemy/States/PatrollingState.h"

namespace Vornay {

ENGINE_COMPONENT(RangeStateMachine);

void RangeStateMachine::Build() {
    AddState<PatrollingState>(State::Patrolling);
    AddState<FollowingState>(State::Following);
    auto* attack = AddState<AimAndAttackState>(State::Attacking);
    AddState<FleeingState>(State::Fleeing);
    // Order gives priority: F() beats an attack, and Following is what remains. The transitions
    // copy this lambda, since the local is gone once Build returns.
    auto pick = [this] { return F() ? State::Fleeing : (A() && S()) ? State::Attacking : State::Following; };

    AddTransition(State::Patrolling, [this, pick](State& next) {
        if (!V()) return false;
        next = pick();
        return true;
    });
    AddTransition(State::Following, [this](State& next) {
        if (F()) {
            next = State::Fleeing;
            return true;
        }
        if (A() && S()) {
            next = State::Attacking;
            return true;
        }
        return false;
    });
    AddTransition(State::Fleeing, [this](State& next) {
        // Fleeing ends when A() turns false, not when F() does, and it goes through Following
        // before any new attack.
        if (A()) return false;
        next = State::Following;
        return true;
    });
    AddTransition(State::Attacking, [attack, pick](State& next) {
        if (!attack->IsFinished || !L()) return false;
        next = pick();
        return true;
    });
}

}  // namespace Vornay
