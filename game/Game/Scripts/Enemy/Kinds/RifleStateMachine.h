#pragma once
// The rifle enemy's machine: like the pistol's, but its attack never finishes.

#include "game/Game/Scripts/Enemy/Kinds/RifleEnemyBehavior.h"
#include "game/Game/Scripts/Enemy/States/EnemyStateMachine.h"

namespace Vornay {

ENGINE_ENUM(RifleStateMachineState, Patrolling = 0, Following = 1, Attacking = 2, Fleeing = 3)

class RifleStateMachine : public EnemyStateMachine<RifleStateMachineState, RifleEnemyBehavior> {
public:
    using State = RifleStateMachineState;

protected:
    void Build() override;
};

}  // namespace Vornay
