/*
 * Wires the three states and the two conditions that move between them. Patrolling can lead to
 * either of the others and Following leads only to Attacking, which has no transition out.
 */
#include "game/Game/Scripts/Enemy/Kinds/DemoStateMachine.h"

#include "engine/assets/Registration.h"
#include "game/Game/Scripts/Enemy/States/AttackingState.h"
#include "game/Game/Scripts/Enemy/States/FollowingState.h"
#include "game/Game/Scripts/Enemy/States/PatrollingState.h"

namespace Vornay {

ENGINE_COMPONENT(DemoStateMachine);

void DemoStateMachine::Build() {
    AddState<PatrollingState>(State::Patrolling);
    AddState<FollowingState>(State::Following);
    AddState<AttackingState>(State::Attacking);

    AddTransition(State::Patrolling, [this](State& next) {
        if (!V()) return false;
        // Lit inside the transition, so the fuse burns whether the next state is Attacking or
        // Following.
        enemy->LightUpFuse();
        next = A() ? State::Attacking : State::Following;
        return true;
    });
    AddTransition(State::Following, [this](State& next) {
        if (!(A() && S() && L())) return false;
        next = State::Attacking;
        return true;
    });
}

}  // namespace Vornay
