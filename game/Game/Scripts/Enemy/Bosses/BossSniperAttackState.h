#pragma once
// The boss sniper fires once; finishes when its shot animation ends.

#include "game/Game/Scripts/Enemy/Bosses/BossSniperBehavior.h"
#include "game/Scripts/StateSystem/StateBehavior.h"

namespace Vornay {

class BossSniperAttackState : public StateBehavior<BossSniperBehavior> {
public:
    explicit BossSniperAttackState(BossSniperBehavior* boss) : StateBehavior(boss) {}

    void OnStart() override;
    void OnEnd() override;

private:
    engine::EventToken finishedToken = 0;
};

}  // namespace Vornay
