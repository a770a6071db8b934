#pragma once
// The shotgun enemy's machine: patrol, follow, fire volleys while it sees the player in range.

#include "game/Game/Scripts/Enemy/Kinds/ShotgunerEnemyBehavior.h"
#include "game/Game/Scripts/Enemy/States/EnemyStateMachine.h"

namespace Vornay {

ENGINE_ENUM(ShotgunnerStateMachineState, Patrolling = 0, Following = 1, Attacking = 2)

class ShotgunnerStateMachine : public EnemyStateMachine<ShotgunnerStateMachineState, ShotgunerEnemyBehavior> {
public:
    using State = ShotgunnerStateMachineState;

protected:
    void Build() override;
};

}  // namespace Vornay
