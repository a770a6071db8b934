/*
 * Declares a bullet that changes only the launch and the two hit reactions, leaving flight to its
 * base.
 */
#pragma once
// A minigun bullet.

#include "engine/render/TrailRenderer.h"
#include "game/Game/Scripts/WeaponSystem/PlayerBulletBehavior.h"

namespace Vornay {

class MinigunBulletBehavior : public PlayerBulletBehavior {
public:
    engine::Ref<engine::TrailRenderer> trailRenderer;

    void Initialise(float damage, float speed, BaseEnemyBehavior* currentTarget, float autoDisableTime,
                    bool autoDisableOnHit = true) override;
    void OnEnemyHitted(BaseEnemyBehavior* baseEnemyBehavior) override;
    void OnObstacleHitted() override;

    // Visits just the trail reference; damage, speed and target are set by Initialise on every
    // shot.
    template <class V>
    void Fields(V& v) {
        v("trailRenderer", trailRenderer);
    }
};

}  // namespace Vornay
