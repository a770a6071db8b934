#pragma once
// The sniper's aim: a yellow laser that tracks the player, then a red one (frozen when the red
// stage is static); finishes when the red stage is over.

#include <memory>

#include "game/Game/Scripts/Enemy/Kinds/SniperEnemyBehavior.h"
#include "game/Scripts/StateSystem/StateBehavior.h"

namespace Vornay {

class SniperAimState : public StateBehavior<SniperEnemyBehavior> {
public:
    // The laser is traced from this long after the start.
    static constexpr float LASER_TRACE_DELAY = 0.25f;

    explicit SniperAimState(SniperEnemyBehavior* enemy) : StateBehavior(enemy) {}

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

    [[nodiscard]] bool IsYellow() const { return isYellow; }

private:
    void OnYellowOver();
    void Finish();

    bool isYellow = false;
    bool traced = false;
    std::shared_ptr<TweenCase> delayedCase;
    float startAimingTime = 0.0f;
};

}  // namespace Vornay
