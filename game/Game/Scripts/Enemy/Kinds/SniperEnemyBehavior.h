/*
 * Holds the sniper's tunable values and declares the shooting and laser calls that work on them.
 * SniperAimState reads the two durations and isRedStatic from here and drives the laser, while
 * animation events drive the shot. Fields exposes the tunables by name.
 */
#pragma once
// The sniper: aims a laser (yellow, then red) before each long-range shot.

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/Game/Scripts/Enemy/BaseEnemyBehavior.h"
#include "game/Game/Scripts/Enemy/Projectiles/EnemyBulletBehavior.h"

namespace Vornay {

class SniperEnemyBehavior : public BaseEnemyBehavior {
public:
    // Longer than LASER_LENGTH, so the travel limit does not end a bullet before it has covered
    // the whole drawn line.
    static constexpr float BULLET_TRAVEL_LIMIT = 200.0f;
    static constexpr float LASER_LENGTH = 150.0f;

    engine::Ref<engine::Transform> weaponExit;
    engine::Ref<engine::Transform> laserTransform;
    engine::Ref<engine::MeshRenderer> laserRenderer;
    engine::Color alertColor = engine::Color(1.0f, 0.92f, 0.016f, 1.0f);
    engine::Color redColor = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    engine::Ref<engine::GameObject> bulletTemplate;
    float bulletSpeed = 30.0f;
    // The two stages run one after the other, so with these defaults the aim lasts 1.2 + 0.5 = 1.7
    // seconds.
    float yellowAimingDuration = 1.2f;
    float redAimingDuration = 0.5f;
    bool isRedStatic = true;
    engine::Ref<engine::ParticleSystem> gunFireParticle;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnAnimatorCallback(EnemyCallbackType enemyCallbackType) override;
    void Attack() override;
    void Unload() override;

    void EnableLaser();
    void MakeLaserRed();
    void DisableLaser();
    void AimLaser();

    // Null before Awake, and also after it when bulletTemplate is unset. The enemy keeps
    // ownership, so callers must not delete the pool.
    [[nodiscard]] PoolGeneric<EnemyBulletBehavior>* BulletPool() const { return bulletPool.get(); }

    template <class V>
    void Fields(V& v) {
        // The base fields are visited first. A new tunable needs its own line below, or visitors
        // will not see it.
        BaseEnemyBehavior::Fields(v);
        v("weaponExit", weaponExit);
        v("laserTransform", laserTransform);
        v("laserRenderer", laserRenderer);
        v("alertColor", alertColor);
        v("redColor", redColor);
        v("bulletTemplate", bulletTemplate);
        v("bulletSpeed", bulletSpeed);
        v("yellowAimingDuration", yellowAimingDuration);
        v("redAimingDuration", redAimingDuration);
        v("isRedStatic", isRedStatic);
        v("gunFireParticle", gunFireParticle);
    }

private:
    void SetLaserColor(const engine::Color& color);
    std::unique_ptr<PoolGeneric<EnemyBulletBehavior>> bulletPool;
};

}  // namespace Vornay
