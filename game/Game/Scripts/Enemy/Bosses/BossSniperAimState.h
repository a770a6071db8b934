#pragma once
// The boss sniper's aim: a yellow laser that tracks the player, then a red one; finishes once the
// red stage is over and the player lives.

#include <memory>

#include "game/Game/Scripts/Enemy/Bosses/BossSniperBehavior.h"
#include "game/Scripts/StateSystem/StateBehavior.h"

namespace Vornay {

class BossSniperAimState : public StateBehavior<BossSniperBehavior> {
public:
    static constexpr float LASER_TRACE_DELAY = 0.25f;

    explicit BossSniperAimState(BossSniperBehavior* boss) : StateBehavior(boss), boss(boss) {}

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

    [[nodiscard]] bool IsYellow() const { return isYellow; }
    [[nodiscard]] bool IsAimingFinished() const { return isAimingFinished; }

private:
    void OnYellowOver();
    void OnRedOver();

    BossSniperBehavior* boss;
    bool isYellow = false;
    bool traced = false;
    std::shared_ptr<TweenCase> delayedCase;
    float startAimingTime = 0.0f;
    bool isAimingFinished = false;
};

}  // namespace Vornay
