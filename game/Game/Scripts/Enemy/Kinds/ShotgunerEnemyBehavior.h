/*
 * Declares the shotgun enemy's volley settings, its effects and the bullet pool it keeps for
 * itself.
 */
#pragma once
// The shotgun enemy: a random number of bullets fanned out around the line to the player.

#include <memory>

#include "engine/render/ParticleSystem.h"
#include "game/Game/Scripts/Enemy/BaseEnemyBehavior.h"
#include "game/Game/Scripts/Enemy/Projectiles/EnemyBulletBehavior.h"
#include "game/Scripts/Utils/DuoInt.h"

namespace Vornay {

class ShotgunerEnemyBehavior : public BaseEnemyBehavior {
public:
    engine::Ref<engine::Transform> shootPoint;
    engine::Ref<engine::ParticleSystem> shootParticle;
    engine::Ref<engine::ParticleSystem> reloadParticle;
    engine::Ref<engine::GameObject> bulletTemplate;
    float bulletSpeed = 18.0f;
    // In degrees. Side bullets turn by a quarter to a half of this, so 40 puts them 10 to 20
    // degrees off on either side.
    float spreadAngle = 40.0f;
    // Bullets in a volley, drawn per shot. The first is never turned, so a draw of 4 means one
    // straight and three to the sides.
    DuoInt bulletsCount = DuoInt(4, 6);

    void Awake() override;
    void OnAnimatorCallback(EnemyCallbackType enemyCallbackType) override;
    void Attack() override;
    void Unload() override;

    // Lends the pool without giving it up; null until Awake has created it.
    [[nodiscard]] PoolGeneric<EnemyBulletBehavior>* BulletPool() const { return bulletPool.get(); }

    template <class V>
    void Fields(V& v) {
        BaseEnemyBehavior::Fields(v);
        v("shootPoint", shootPoint);
        v("shootParticle", shootParticle);
        v("reloadParticle", reloadParticle);
        v("bulletTemplate", bulletTemplate);
        v("bulletSpeed", bulletSpeed);
        v("spreadAngle", spreadAngle);
        v("bulletsCount", bulletsCount);
    }

private:
    void FireVolley();
    // Owned by this enemy alone, so clearing it in Unload leaves other enemies' bullets be.
    std::unique_ptr<PoolGeneric<EnemyBulletBehavior>> bulletPool;
};

}  // namespace Vornay
