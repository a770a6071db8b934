/*
 * Registers three states and the conditions that move the enemy between them. Patrolling ends once
 * V() holds, and Following ends once A() and S() both hold. The patrol and attack rules share
 * pick, which chooses Attacking when A() and S() hold and Following otherwise.
 */
#include "game/Game/Scripts/Enemy/Kinds/ShotgunnerStateMachine.h"

#include "engine/assets/Registration.h"
#include "game/Game/Scripts/Enemy/States/AimAndAttackState.h"
#include "game/Game/Scripts/Enemy/States/FollowingState.h"
#include "game/Game/Scripts/Enemy/States/PatrollingState.h"

namespace Vornay {

ENGINE_COMPONENT(ShotgunnerStateMachine);

void ShotgunnerStateMachine::Build() {
    AddState<PatrollingState>(State::Patrolling);
    AddState<FollowingState>(State::Following);
    auto* attack = AddState<AimAndAttackState>(State::Attacking);
    auto pick = [this] { return (A() && S()) ? State::Attacking : State::Following; };

    AddTransition(State::Patrolling, [this, pick](State& next) {
        if (!V()) return false;
        next = pick();
        return true;
    });
    AddTransition(State::Following, [this](State& next) {
        if (!(A() && S())) return false;
        next = State::Attacking;
        return true;
    });
    AddTransition(State::Attacking, [attack, pick](State& next) {
        // Losing A() or S() in the middle of an attack changes nothing until IsFinished is set and
        // L() holds.
        if (!attack->IsFinished || !L()) return false;
        next = pick();
        return true;
    });
}

}  // namespace Vornay
