#pragma once
// The sniper's machine: aims its laser (yellow, then red) before every shot, flees when close.

#include "game/Game/Scripts/Enemy/Kinds/SniperEnemyBehavior.h"
#include "game/Game/Scripts/Enemy/States/EnemyStateMachine.h"

namespace Vornay {

ENGINE_ENUM(SniperStateMachineState, Patrolling = 0, Following = 1, Attacking = 2, Aiming = 3, Fleeing = 4)

class SniperStateMachine : public EnemyStateMachine<SniperStateMachineState, SniperEnemyBehavior> {
public:
    using State = SniperStateMachineState;

protected:
    void Build() override;
};

}  // namespace Vornay
