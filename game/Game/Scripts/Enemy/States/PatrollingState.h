#pragma once
// Walks the patrol path with a pause at every point, or stands where a one-point path puts it.

#include <memory>

#include "game/Game/Scripts/Enemy/BaseEnemyBehavior.h"
#include "game/Scripts/StateSystem/StateBehavior.h"

namespace Vornay {

class PatrollingState : public StateBehavior<BaseEnemyBehavior> {
public:
    // Closer than this counts as arrived.
    static constexpr float ARRIVAL_DISTANCE = 1.0f;

    explicit PatrollingState(BaseEnemyBehavior* enemy) : StateBehavior(enemy) {}

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

    [[nodiscard]] engine::Vector3 FirstPoint() const { return Target->patrollingPoints.front(); }
    [[nodiscard]] bool IsStationary() const { return isStationary; }
    [[nodiscard]] int PointId() const { return pointId; }

private:
    bool isStationary = false;
    int pointId = 0;
    std::shared_ptr<TweenCase> idleCase;
};

}  // namespace Vornay
