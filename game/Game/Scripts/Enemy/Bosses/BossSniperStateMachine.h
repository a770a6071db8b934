#pragma once
// The boss sniper's loop: move to the next firing position, aim, shoot, and again.

#include "game/Game/Scripts/Enemy/Bosses/BossSniperBehavior.h"
#include "game/Game/Scripts/Enemy/States/EnemyStateMachine.h"

namespace Vornay {

ENGINE_ENUM(BossSniperStates, ChangingPosition = 0, Aiming = 1, Shooting = 2)

class BossSniperStateMachine : public EnemyStateMachine<BossSniperStates, BossSniperBehavior> {
protected:
    void Build() override;
};

}  // namespace Vornay
