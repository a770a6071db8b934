#pragma once
// A shotgun pellet: grows as it leaves the muzzle and briefly stuns what it hits.

#include "engine/render/TrailRenderer.h"
#include "game/Game/Scripts/WeaponSystem/PlayerBulletBehavior.h"

namespace Vornay {

class ShotgunBulletBehavior : public PlayerBulletBehavior {
public:
    engine::Ref<engine::TrailRenderer> trailRenderer;
    engine::Ref<engine::Transform> graphicsTransform;

    void Initialise(float damage, float speed, BaseEnemyBehavior* currentTarget, float autoDisableTime,
                    bool autoDisableOnHit = true) override;
    void OnEnemyHitted(BaseEnemyBehavior* baseEnemyBehavior) override;
    void OnObstacleHitted() override;

    template <class V>
    void Fields(V& v) {
        v("trailRenderer", trailRenderer);
        v("graphicsTransform", graphicsTransform);
    }

private:
    std::shared_ptr<TweenCase> scaleTweenCase;
};

}  // namespace Vornay
