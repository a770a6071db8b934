/*
 * Registers five states and links them so that the callbacks lead to Aiming rather than straight
 * to Attacking. AddFleeingKindTransitions receives those callbacks and the attack state's
 * IsFinished flag by address. The first callback tests F() before A(), so Fleeing wins when both
 * hold.
 */
#include "game/Game/Scripts/Enemy/Kinds/SniperStateMachine.h"

#include "engine/assets/Registration.h"
#include "game/Game/Scripts/Enemy/Kinds/SniperAimState.h"
#include "game/Game/Scripts/Enemy/States/AimAndAttackState.h"
#include "game/Game/Scripts/Enemy/States/FleeingState.h"
#include "game/Game/Scripts/Enemy/States/FollowingState.h"
#include "game/Game/Scripts/Enemy/States/PatrollingState.h"

namespace Vornay {

ENGINE_COMPONENT(SniperStateMachine);

void SniperStateMachine::Build() {
    AddState<PatrollingState>(State::Patrolling);
    AddState<FollowingState>(State::Following);
    auto* attack = AddState<AimAndAttackState>(State::Attacking);
    AddState<SniperAimState>(State::Aiming);
    AddState<FleeingState>(State::Fleeing);
    // Every shot is aimed first.
    AddFleeingKindTransitions([this] { return F() ? State::Fleeing : A() ? State::Aiming : State::Following; },
                              [this] { return A() && S(); }, State::Aiming, &attack->IsFinished);
    // The condition needs no test of its own: the OnFinish type ties this transition to
    // SniperAimState reporting its end.
    AddTransition(
        State::Aiming,
        [](State& next) {
            next = State::Attacking;
            return true;
        },
        StateTransitionType::OnFinish);
}

}  // namespace Vornay
