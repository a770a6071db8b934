/*
 * Traces a bouncing laser path and later fires a bullet along it. AimLaser places a line for each
 * leg it keeps and stores that leg's end in lasetHitPoints; Shoot hands the same list to a pooled
 * bullet, so a trace has to come before the shot. Attack just triggers the animation: the Hit
 * callback then shoots and HitFinish raises OnAttackFinished. The bullet pool is static, so all
 * bosses of this class share it.
 */
#include "game/Game/Scripts/Enemy/Bosses/BossSniperBehavior.h"

#include <cmath>

#include "engine/assets/Registration.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/Modules/AudioController/AudioController.h"

namespace Vornay {

using engine::Vector3;

ENGINE_COMPONENT(BossSniperBehavior);

namespace {
const int ANIMATOR_SHOOT = engine::Animator::StringToHash("Shoot");
constexpr int POOL_SIZE = 4;

// Runs during static initialisation, so the reset hook is in place before any boss wakes. The
// constant exists just to run the lambda.
[[maybe_unused]] const bool resetHooked = [] {
    engine::Engine::onReset().Add([] { BossSniperBehavior::ResetPool(); });
    return true;
}();

// The static pool can outlive its objects, so a non-null pointer is not enough. One object still
// alive keeps the pool; an empty or fully dead one makes Awake build a new pool, provided a
// template is set.
bool PoolIsLive(PoolGeneric<BossSniperBulletBehavior>* pool) {
    if (!pool) return false;
    for (const auto& object : pool->pooledObjects()) {
        if (object) return true;
    }
    return false;
}
}  // namespace

void BossSniperBehavior::ResetPool() { bulletPool.reset(); }

void BossSniperBehavior::Awake() {
    BaseEnemyBehavior::Awake();
    // Cleared first so a repeated Awake does not double the lines. The renderer count caps the
    // path: with 3 lines the laser can bounce at most twice.
    lasers.clear();
    for (auto& renderer : laserRenderers) {
        BossSniperLaserLine line;
        line.Init(renderer.Get());
        line.SetActive(false);
        lasers.push_back(line);
    }
    if (!PoolIsLive(bulletPool.get()) && bulletTemplate) {
        bulletPool = std::make_unique<PoolGeneric<BossSniperBulletBehavior>>(
            PoolSettings(bulletTemplate.Get(), POOL_SIZE, true));
        bulletPool->Initialize();
    }
}

void BossSniperBehavior::Initialise() {
    BaseEnemyBehavior::Initialise();
    if (auto* aura = auraParticle.Get()) aura->SetActive(true);
}

void BossSniperBehavior::OnDeath() {
    // Tested before the base call, so a repeat call on a dead boss does not run the death handling
    // again.
    if (isDead) return;
    BaseEnemyBehavior::OnDeath();
    if (auto* aura = auraParticle.Get()) aura->SetActive(false);
}

void BossSniperBehavior::Attack() {
    if (auto* animator = Animator()) animator->SetTrigger(ANIMATOR_SHOOT);
}

void BossSniperBehavior::MakeLaserYellow() {
    for (auto& line : lasers) line.SetColor(yellowLaserColor);
}

void BossSniperBehavior::MakeLaserRed() {
    for (auto& line : lasers) line.SetColor(redLaserColor);
}

void BossSniperBehavior::DisableLaser() { HideFrom(0); }

void BossSniperBehavior::HideFrom(std::size_t first) {
    for (std::size_t i = first; i < lasers.size(); ++i) lasers[i].SetActive(false);
}

void BossSniperBehavior::AimLaser() {
    engine::Transform* point = shootingPoint.Get();
    Vector3 p = point ? point->position() : Position();
    Vector3 d = Rotation() * Vector3::forward;
    lasetHitPoints.clear();
    engine::Transform* player = Target();
    const Vector3 thin(laserThickness, laserThickness, 0.0f);

    for (std::size_t i = 0; i < lasers.size(); ++i) {
        BossSniperLaserLine& line = lasers[i];
        line.SetActive(true);
        engine::RaycastHit hit;
        // With nothing in range the leg runs its full length, its far end becomes the last point,
        // and lines left over from a longer earlier trace are hidden.
        if (!engine::Physics::Raycast(p, d, hit, LASER_LENGTH, collisionLayer)) {
            const Vector3 end = p + d * LASER_LENGTH;
            lasetHitPoints.push_back(end);
            line.Initialise(p, end, Vector3(thin.x, thin.y, LASER_LENGTH));
            HideFrom(i + 1);
            return;
        }
        const Vector3 h = hit.point;
        const Vector3 n = hit.normal;
        line.Initialise(p, h, Vector3(thin.x, thin.y, (h - p).magnitude()));
        const Vector3 r = d - n * (2.0f * Vector3::Dot(d, n));
        // For unit d and n, the dot product of r and d is 1 - 2(d·n)². A head-on hit gives -1 and
        // a skimming one nearly 1, so both end the path, while 45 degrees gives 0 and bounces. The
        // first leg is exempt and stays visible; a later rejected leg is hidden again and adds no
        // point.
        if (i >= 1 && std::fabs(Vector3::Dot(r, d)) > BOUNCE_LIMIT) {
            HideFrom(i);
            return;
        }
        // The next ray starts here too, off the surface just hit. A hit at z = 10 with d along z
        // gives 9.8.
        const Vector3 bounce = h - d * WALL_OFFSET;
        lasetHitPoints.push_back(bounce);
        p = bounce;
        if (player && hit.collider && hit.collider->gameObject() == player->gameObject()) {
            HideFrom(i + 1);
            return;
        }
        d = r;
    }
}

void BossSniperBehavior::Shoot() {
    BossSniperBulletBehavior* bullet = bulletPool ? bulletPool->GetPooledComponent(false) : nullptr;
    engine::Transform* point = shootingPoint.Get();
    // Without a bullet there is no flash or sound either.
    if (!bullet) return;
    bullet->transform()->SetPosition(point ? point->position() : Position());
    bullet->transform()->SetRotation(point ? point->rotation() : Rotation());
    bullet->transform()->SetRotation(engine::Quaternion::LookRotation(transform()->forward()));
    bullet->InitialiseBullet(static_cast<float>(GetCurrentDamage()), bulletSpeed, BULLET_TRAVEL_LIMIT, lasetHitPoints);
    if (auto* particle = gunFireParticle.Get()) particle->Play();
    if (const Sounds* sounds = AudioController::GetSounds()) AudioController::PlaySound(sounds->enemySniperShoot, 1.0f);
}

void BossSniperBehavior::OnAnimatorCallback(EnemyCallbackType enemyCallbackType) {
    if (enemyCallbackType == EnemyCallbackType::Hit) {
        Shoot();
    } else if (enemyCallbackType == EnemyCallbackType::HitFinish) {
        OnAttackFinished.Invoke();
    }
}

void BossSniperBehavior::Unload() {
    BaseEnemyBehavior::Unload();
    DisableLaser();
    // Bullets in flight belong to the room that goes.
    if (bulletPool) bulletPool->ReturnToPoolEverything();
}

}  // namespace Vornay
