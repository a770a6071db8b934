#pragma once
// The boss sniper walks to its next firing position (its patrol points, in turn).

#include "game/Game/Scripts/Enemy/Bosses/BossSniperBehavior.h"
#include "game/Scripts/StateSystem/StateBehavior.h"

namespace Vornay {

class BossSniperChangingPositionState : public StateBehavior<BossSniperBehavior> {
public:
    static constexpr float ARRIVAL_DISTANCE = 1.0f;

    explicit BossSniperChangingPositionState(BossSniperBehavior* boss) : StateBehavior(boss) {}

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

    [[nodiscard]] int PositionId() const { return positionId; }
    [[nodiscard]] engine::Vector3 NextPosition() const { return nextPosition; }

private:
    int positionId = 0;
    engine::Vector3 nextPosition;
};

}  // namespace Vornay
