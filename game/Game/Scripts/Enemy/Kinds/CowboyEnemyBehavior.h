/*
 * Declares an enemy whose two muzzles share one bullet pool; Attack starts the clip, and the
 * clip's events come back through OnAnimatorCallback, which picks the hand to fire.
 */
#pragma once
// The two-gun enemy: one bullet from each hand, on the clip's left and right hit events.

#include <memory>

#include "engine/render/ParticleSystem.h"
#include "game/Game/Scripts/Enemy/BaseEnemyBehavior.h"
#include "game/Game/Scripts/Enemy/Projectiles/EnemyBulletBehavior.h"

namespace Vornay {

class CowboyEnemyBehavior : public BaseEnemyBehavior {
public:
    static constexpr float BULLET_TRAVEL_LIMIT = 200.0f;

    // Read once, in Awake, to build the pool; a later change does not reach it.
    engine::Ref<engine::GameObject> bulletTemplate;
    float bulletSpeed = 16.0f;
    // A hand without a shoot point does not fire, while a missing particle only loses the muzzle
    // effect.
    engine::Ref<engine::Transform> leftShootPoint;
    engine::Ref<engine::ParticleSystem> leftGunFireParticle;
    engine::Ref<engine::Transform> rightShootPoint;
    engine::Ref<engine::ParticleSystem> rightGunFireParticle;

    void Awake() override;
    void OnAnimatorCallback(EnemyCallbackType enemyCallbackType) override;
    void Attack() override;
    void Unload() override;

    // The enemy keeps ownership, and the result is null before Awake.
    [[nodiscard]] PoolGeneric<EnemyBulletBehavior>* BulletPool() const { return bulletPool.get(); }

    template <class V>
    void Fields(V& v) {
        BaseEnemyBehavior::Fields(v);
        v("bulletTemplate", bulletTemplate);
        v("bulletSpeed", bulletSpeed);
        v("leftShootPoint", leftShootPoint);
        v("leftGunFireParticle", leftGunFireParticle);
        v("rightShootPoint", rightShootPoint);
        v("rightGunFireParticle", rightGunFireParticle);
    }

private:
    void ShootFrom(engine::Transform* point, engine::ParticleSystem* particle);
    std::unique_ptr<PoolGeneric<EnemyBulletBehavior>> bulletPool;
};

}  // namespace Vornay
