#pragma once
// Faces the player while one attack runs; done when the enemy reports the attack finished.

#include "game/Game/Scripts/Enemy/BaseEnemyBehavior.h"
#include "game/Scripts/StateSystem/StateBehavior.h"

namespace Vornay {

class AttackingState : public StateBehavior<BaseEnemyBehavior> {
public:
    explicit AttackingState(BaseEnemyBehavior* enemy) : StateBehavior(enemy) {}

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

    bool IsFinished = false;

private:
    engine::EventToken finishedToken = 0;
};

}  // namespace Vornay
