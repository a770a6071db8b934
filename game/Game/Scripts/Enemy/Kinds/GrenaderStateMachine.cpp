/*
 * Registers four states and hands their transitions to AddFleeingKindTransitions. In the first
 * condition F() is tested before A(), so Fleeing wins when both hold.
 */
#include "game/Game/Scripts/Enemy/Kinds/GrenaderStateMachine.h"

#include "engine/assets/Registration.h"
#include "game/Game/Scripts/Enemy/States/AttackingState.h"
#include "game/Game/Scripts/Enemy/States/FleeingState.h"
#include "game/Game/Scripts/Enemy/States/FollowingState.h"
#include "game/Game/Scripts/Enemy/States/PatrollingState.h"

namespace Vornay {

ENGINE_COMPONENT(GrenaderStateMachine);

void GrenaderStateMachine::Build() {
    AddState<PatrollingState>(State::Patrolling);
    AddState<FollowingState>(State::Following);
    // The pointer is kept because the transitions watch this state's IsFinished by address, so the
    // state must live as long as they do.
    auto* attack = AddState<AttackingState>(State::Attacking);
    AddState<FleeingState>(State::Fleeing);
    // A throw needs no line of sight.
    AddFleeingKindTransitions([this] { return F() ? State::Fleeing : A() ? State::Attacking : State::Following; },
                              [this] { return A() && L(); }, State::Attacking, &attack->IsFinished);
}

}  // namespace Vornay
