#pragma once
// The pistol enemy's machine: patrol, follow, aim and shoot when it sees the player, flee when close.

#include "game/Game/Scripts/Enemy/Kinds/RangeEnemyBehaviour.h"
#include "game/Game/Scripts/Enemy/States/EnemyStateMachine.h"

namespace Vornay {

ENGINE_ENUM(RangeStateMachineState, Patrolling = 0, Following = 1, Attacking = 2, Fleeing = 3)

class RangeStateMachine : public EnemyStateMachine<RangeStateMachineState, RangeEnemyBehaviour> {
public:
    using State = RangeStateMachineState;

protected:
    void Build() override;
};

}  // namespace Vornay
