#pragma once
// Base of the boss bomber's states: keeps the boss.

#include "game/Game/Scripts/Enemy/Bosses/BossBomberBehaviour.h"
#include "game/Scripts/StateSystem/StateBehavior.h"

namespace Vornay {

class BossState : public StateBehavior<BossBomberBehaviour> {
public:
    explicit BossState(BossBomberBehaviour* boss) : StateBehavior(boss), boss(boss) {}

protected:
    BossBomberBehaviour* boss;
};

}  // namespace Vornay
