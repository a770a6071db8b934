#pragma once
// The suicide bomber's machine: lights its fuse on noticing the player, runs in and explodes.

#include "game/Game/Scripts/Enemy/Kinds/DemoEnemyBehavior.h"
#include "game/Game/Scripts/Enemy/States/EnemyStateMachine.h"

namespace Vornay {

ENGINE_ENUM(DemoStateMachineState, Patrolling = 0, Following = 1, Attacking = 2)

class DemoStateMachine : public EnemyStateMachine<DemoStateMachineState, DemoEnemyBehavior> {
public:
    using State = DemoStateMachineState;

protected:
    void Build() override;
};

}  // namespace Vornay
