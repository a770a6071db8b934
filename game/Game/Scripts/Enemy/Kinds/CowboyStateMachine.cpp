/*
 * Sets up the four states of the Cowboy machine and the transitions between them.
 */
#include "game/Game/Scripts/Enemy/Kinds/CowboyStateMachine.h"

#include "engine/assets/Registration.h"
#include "game/Game/Scripts/Enemy/States/AimAndAttackState.h"
#include "game/Game/Scripts/Enemy/States/FleeingState.h"
#include "game/Game/Scripts/Enemy/States/FollowingState.h"
#include "game/Game/Scripts/Enemy/States/PatrollingState.h"

namespace Vornay {

ENGINE_COMPONENT(CowboyStateMachine);

void CowboyStateMachine::Build() {
    AddState<PatrollingState>(State::Patrolling);
    AddState<FollowingState>(State::Following);
    // Kept in a variable because the transitions below take the address of its IsFinished member.
    auto* attack = AddState<AimAndAttackState>(State::Attacking);
    AddState<FleeingState>(State::Fleeing);
    // F() is asked before A(), so Fleeing wins when both hold, and Following is what remains when
    // neither does.
    AddFleeingKindTransitions([this] { return F() ? State::Fleeing : A() ? State::Attacking : State::Following; },
                              [this] { return A() && S(); }, State::Attacking, &attack->IsFinished);
}

}  // namespace Vornay
