/*
 * Declares the swing's reach and slowdown settings and the state of both. Swing and slowdown have
 * separate flags because either may end first.
 */
#pragma once
// The bat enemy: swings at close range and is slowed by its own swing for a moment.

#include "game/Game/Scripts/Enemy/BaseEnemyBehavior.h"
#include "game/Scripts/Utils/DuoFloat.h"

namespace Vornay {

class MeleeEnemyBehaviour : public BaseEnemyBehavior {
public:
    float hitRadius = 2.0f;
    // Seconds, drawn anew for each swing.
    DuoFloat slowDownDuration = DuoFloat(0.6f, 0.9f);
    // Factor on the normal move speed while slowed, so 0.5 halves it and 1 would cancel the
    // slowdown.
    float slowDownSpeedMult = 0.5f;
    engine::Ref<engine::Transform> hitParticlePosition;

    void FixedUpdate() override;
    void TakeDamage(float damage, const engine::Vector3& projectilePosition,
                    const engine::Vector3& projectileDirection) override;
    void OnAnimatorCallback(EnemyCallbackType enemyCallbackType) override;
    void Attack() override;

    [[nodiscard]] bool IsHitting() const { return isHitting; }
    [[nodiscard]] bool IsSlowRunning() const { return isSlowRunning; }

    template <class V>
    void Fields(V& v) {
        BaseEnemyBehavior::Fields(v);
        v("hitRadius", hitRadius);
        v("slowDownDuration", slowDownDuration);
        v("slowDownSpeedMult", slowDownSpeedMult);
        v("hitParticlePosition", hitParticlePosition);
    }

private:
    // Seconds left of the slowdown; it has meaning only while isSlowRunning is true.
    float slowRunningTimer = 0.0f;
    bool isHitting = false;
    bool isSlowRunning = false;
};

}  // namespace Vornay
