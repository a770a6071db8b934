#pragma once
// The boss sniper: moves between its firing positions, aims a laser that bounces off walls, and
// fires one bullet that follows the laser's bounces.

#include <memory>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/math/Color.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/Game/Scripts/Enemy/BaseEnemyBehavior.h"
#include "game/Game/Scripts/Enemy/Bosses/BossSniperLaserLine.h"
#include "game/Game/Scripts/Enemy/Projectiles/BossSniperBulletBehavior.h"
#include "game/Modules/PoolManager/PoolGeneric.h"

namespace Vornay {

class BossSniperBehavior : public BaseEnemyBehavior {
public:
    static constexpr float LASER_LENGTH = 300.0f;
    // A bounce this close to a reversal or a straight line ends the laser there.
    static constexpr float BOUNCE_LIMIT = 0.96f;
    // Bounce points stand this far in front of the wall, so the bullet turns before touching it.
    static constexpr float WALL_OFFSET = 0.2f;
    // The bullet's travel limit when there is no traced path to follow.
    static constexpr float BULLET_TRAVEL_LIMIT = 1000.0f;

    engine::Ref<engine::GameObject> bulletTemplate;
    float bulletSpeed = 25.0f;
    engine::Ref<engine::Transform> shootingPoint;
    engine::Ref<engine::ParticleSystem> gunFireParticle;
    engine::LayerMask collisionLayer;
    std::vector<engine::Ref<engine::MeshRenderer>> laserRenderers;
    float yellowAimingDuration = 1.5f;
    float redAimingDuration = 0.6f;
    bool canAimDuringRedLaserStage = false;
    float laserThickness = 0.08f;
    engine::Color yellowLaserColor = engine::Color(1.0f, 0.92f, 0.016f, 1.0f);
    engine::Color redLaserColor = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    engine::Ref<engine::GameObject> auraParticle;

    void Awake() override;
    void Initialise() override;
    void OnDeath() override;
    void OnAnimatorCallback(EnemyCallbackType enemyCallbackType) override;
    void Attack() override;
    void Unload() override;

    void MakeLaserYellow();
    void MakeLaserRed();
    void DisableLaser();
    void AimLaser();

    [[nodiscard]] float YellowLaserAinimgDuration() const { return yellowAimingDuration; }
    [[nodiscard]] float RedLaserAimingDuration() const { return redAimingDuration; }
    [[nodiscard]] bool CanAimDuringRedLaserStage() const { return canAimDuringRedLaserStage; }
    [[nodiscard]] const std::vector<engine::Vector3>& LaserHitPoints() const { return lasetHitPoints; }
    [[nodiscard]] const std::vector<BossSniperLaserLine>& Lasers() const { return lasers; }
    [[nodiscard]] static PoolGeneric<BossSniperBulletBehavior>* BulletPool() { return bulletPool.get(); }
    // Forgets the shared bullet pool (its objects went with their scene).
    static void ResetPool();

    template <class V>
    void Fields(V& v) {
        BaseEnemyBehavior::Fields(v);
        v("bulletTemplate", bulletTemplate);
        v("bulletSpeed", bulletSpeed);
        v("shootingPoint", shootingPoint);
        v("gunFireParticle", gunFireParticle);
        v("collisionLayer", collisionLayer);
        v("laserRenderers", laserRenderers);
        v("yellowAimingDuration", yellowAimingDuration);
        v("redAimingDuration", redAimingDuration);
        v("canAimDuringRedLaserStage", canAimDuringRedLaserStage);
        v("laserThickness", laserThickness);
        v("yellowLaserColor", yellowLaserColor);
        v("redLaserColor", redLaserColor);
        v("auraParticle", auraParticle);
    }

private:
    void Shoot();
    void HideFrom(std::size_t first);

    std::vector<BossSniperLaserLine> lasers;
    std::vector<engine::Vector3> lasetHitPoints;
    static inline std::unique_ptr<PoolGeneric<BossSniperBulletBehavior>> bulletPool;
};

}  // namespace Vornay
