#pragma once
// The grenade thrower's machine: throws whenever in range, no sight needed, flees when close.

#include "game/Game/Scripts/Enemy/Kinds/GrenaderEnemyBehavior.h"
#include "game/Game/Scripts/Enemy/States/EnemyStateMachine.h"

namespace Vornay {

ENGINE_ENUM(GrenaderStateMachineState, Patrolling = 0, Following = 1, Attacking = 2, Fleeing = 3)

class GrenaderStateMachine : public EnemyStateMachine<GrenaderStateMachineState, GrenaderEnemyBehavior> {
public:
    using State = GrenaderStateMachineState;

protected:
    void Build() override;
};

}  // namespace Vornay
