#pragma once
// Turns toward the player, waits the aim time, attacks once; done on the attack's end (or, for a
// reloading pistol, on the reload's end).

#include "game/Game/Scripts/Enemy/BaseEnemyBehavior.h"
#include "game/Scripts/StateSystem/StateBehavior.h"

namespace Vornay {

class RangeEnemyBehaviour;

class AimAndAttackState : public StateBehavior<BaseEnemyBehavior> {
public:
    explicit AimAndAttackState(BaseEnemyBehavior* enemy);

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

    bool IsFinished = false;
    [[nodiscard]] bool HasAttacked() const { return hasAttacked; }

private:
    RangeEnemyBehaviour* rangeEnemy = nullptr;
    float nextAttackTime = 0.0f;
    bool hasAttacked = false;
    bool onReload = false;
    engine::EventToken eventToken = 0;
};

}  // namespace Vornay
