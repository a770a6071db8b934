#pragma once
// Runs after the player, re-pathing once the player has moved half a unit.

#include "game/Game/Scripts/Enemy/BaseEnemyBehavior.h"
#include "game/Scripts/StateSystem/StateBehavior.h"

namespace Vornay {

class FollowingState : public StateBehavior<BaseEnemyBehavior> {
public:
    static constexpr float REPATH_DISTANCE = 0.5f;

    explicit FollowingState(BaseEnemyBehavior* enemy) : StateBehavior(enemy) {}

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

    // The walking-speed switch and the "Movement Speed" update, shared with the melee chase.
    static void UpdateSpeed(BaseEnemyBehavior* enemy, bool isSlowed);

private:
    engine::Vector3 cachedTargetPos;
    bool isSlowed = false;
};

}  // namespace Vornay
