#pragma once
// The two-gun enemy's machine: patrol, follow, aim and shoot with both hands, flee when close.

#include "game/Game/Scripts/Enemy/Kinds/CowboyEnemyBehavior.h"
#include "game/Game/Scripts/Enemy/States/EnemyStateMachine.h"

namespace Vornay {

ENGINE_ENUM(CowboyStateMachineState, Patrolling = 0, Following = 1, Attacking = 2, Fleeing = 3)

class CowboyStateMachine : public EnemyStateMachine<CowboyStateMachineState, CowboyEnemyBehavior> {
public:
    using State = CowboyStateMachineState;

protected:
    void Build() override;
};

}  // namespace Vornay
