#pragma once
// Runs to a far random point on the mesh, out of the player's attack range.

#include "game/Game/Scripts/Enemy/BaseEnemyBehavior.h"
#include "game/Scripts/StateSystem/StateBehavior.h"

namespace Vornay {

class FleeingState : public StateBehavior<BaseEnemyBehavior> {
public:
    static constexpr int MAX_TRIES = 1001;
    // After a failed pick the next one waits this long, so a boxed-in enemy costs nothing per frame.
    static constexpr float RETRY_DELAY = 0.25f;

    explicit FleeingState(BaseEnemyBehavior* enemy) : StateBehavior(enemy) {}

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

    [[nodiscard]] engine::Vector3 FleePoint() const { return fleePoint; }
    // A point farther than the attack distance from the player, or the enemy's own position.
    [[nodiscard]] engine::Vector3 GetRandomPoint(bool& found) const;

private:
    void PickPoint();

    engine::Vector3 fleePoint;
    float nextPickTime = 0.0f;
};

}  // namespace Vornay
