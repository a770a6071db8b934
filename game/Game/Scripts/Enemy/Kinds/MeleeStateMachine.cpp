/*
 * Registers two states and the single transition from Patrolling to Attacking. Nothing leads out
 * of Attacking, whose state does the chasing as well as the swinging.
 */
#include "game/Game/Scripts/Enemy/Kinds/MeleeStateMachine.h"

#include "engine/assets/Registration.h"
#include "game/Game/Scripts/Enemy/Kinds/MeleeFollowAttackState.h"
#include "game/Game/Scripts/Enemy/States/PatrollingState.h"

namespace Vornay {

ENGINE_COMPONENT(MeleeStateMachine);

void MeleeStateMachine::Build() {
    AddState<PatrollingState>(State::Patrolling);
    AddState<MeleeFollowAttackState>(State::Attacking);
    AddTransition(State::Patrolling, [this](State& next) {
        if (!V()) return false;
        next = State::Attacking;
        return true;
    });
}

}  // namespace Vornay
