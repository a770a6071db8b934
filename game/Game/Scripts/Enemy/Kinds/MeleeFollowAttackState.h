#pragma once
// The bat enemy's attack state: chases the player for the rest of its life and swings whenever in
// range while the player lives.

#include "game/Game/Scripts/Enemy/BaseEnemyBehavior.h"
#include "game/Scripts/StateSystem/StateBehavior.h"

namespace Vornay {

class MeleeFollowAttackState : public StateBehavior<BaseEnemyBehavior> {
public:
    static constexpr float REPATH_DISTANCE = 0.1f;

    explicit MeleeFollowAttackState(BaseEnemyBehavior* enemy) : StateBehavior(enemy) {}

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

    [[nodiscard]] bool IsAttacking() const { return isAttacking; }

private:
    void Unsubscribe();

    engine::Vector3 cachedTargetPos;
    bool isSlowed = false;
    bool isAttacking = false;
    engine::EventToken finishedToken = 0;
};

}  // namespace Vornay
