#pragma once
// The bat enemy's machine: once it notices the player it chases and swings for the rest of its life.

#include "game/Game/Scripts/Enemy/Kinds/MeleeEnemyBehaviour.h"
#include "game/Game/Scripts/Enemy/States/EnemyStateMachine.h"

namespace Vornay {

ENGINE_ENUM(MeleeStateMachineState, Patrolling = 0, Attacking = 1)

class MeleeStateMachine : public EnemyStateMachine<MeleeStateMachineState, MeleeEnemyBehaviour> {
public:
    using State = MeleeStateMachineState;

protected:
    void Build() override;
};

}  // namespace Vornay
