#pragma once
// The pistol enemy: one pooled bullet straight ahead per shot, optionally reloading after it.

#include <memory>

#include "engine/render/ParticleSystem.h"
#include "game/Game/Scripts/Enemy/BaseEnemyBehavior.h"
#include "game/Game/Scripts/Enemy/Projectiles/EnemyBulletBehavior.h"

namespace Vornay {

class RangeEnemyBehaviour : public BaseEnemyBehavior {
public:
    static constexpr float BULLET_TRAVEL_LIMIT = 200.0f;

    engine::Ref<engine::GameObject> bulletTemplate;
    float bulletSpeed = 16.0f;
    engine::Ref<engine::Transform> shootPointTransform;
    engine::Ref<engine::ParticleSystem> gunFireParticle;
    bool canReload = false;

    void Awake() override;
    void Initialise() override;
    void FixedUpdate() override;
    void OnAnimatorCallback(EnemyCallbackType enemyCallbackType) override;
    void Attack() override;
    void Unload() override;
    // A melee-style swing with a delayed shot sound; nothing in the game calls it.
    void PerformHit();

    [[nodiscard]] bool CanReload() const { return canReload; }
    [[nodiscard]] bool IsHitting() const { return isHitting; }
    [[nodiscard]] PoolGeneric<EnemyBulletBehavior>* BulletPool() const { return bulletPool.get(); }

    template <class V>
    void Fields(V& v) {
        BaseEnemyBehavior::Fields(v);
        v("bulletTemplate", bulletTemplate);
        v("bulletSpeed", bulletSpeed);
        v("shootPointTransform", shootPointTransform);
        v("gunFireParticle", gunFireParticle);
        v("canReload", canReload);
    }

private:
    void Shoot();

    bool isHitting = false;
    std::unique_ptr<PoolGeneric<EnemyBulletBehavior>> bulletPool;
};

}  // namespace Vornay
