/*
 * Moves a bullet from point to point instead of along its forward. InitialiseBullet resets the
 * base bullet and stores its own copy of the path, and FixedUpdate heads for the point at
 * nextHitPointId until the list runs out. The travel limit matters only for an empty path, where
 * the base flight takes over.
 */
#include "game/Game/Scripts/Enemy/Projectiles/BossSniperBulletBehavior.h"

#include "engine/assets/Registration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "game/ExtraComponents/ParticleSystem/ParticlesController.h"
#include "game/Game/Scripts/LevelSystem/PhysicsHelper.h"

namespace Vornay {

ENGINE_COMPONENT(BossSniperBulletBehavior);

namespace {
const int PARTICLE_WALL_HIT = ParticlesController::GetHash("Minigun Wall Hit");
}

void BossSniperBulletBehavior::InitialiseBullet(float bulletDamage, float bulletSpeed, float limit,
                                                const std::vector<engine::Vector3>& points) {
    Initialise(bulletDamage, bulletSpeed, limit);
    hitPoints = points;
    nextHitPointId = 0;
}

void BossSniperBulletBehavior::FixedUpdate() {
    // Without a traced path the bullet flies straight, up to its travel limit.
    if (hitPoints.empty()) {
        EnemyBulletBehavior::FixedUpdate();
        return;
    }
    // NextHitPoint() indexes the list without a check, so this test has to come before its first
    // use.
    if (static_cast<std::size_t>(nextHitPointId) >= hitPoints.size()) {
        SelfDestroy();
        return;
    }
    const float step = speed * engine::Time::fixedDeltaTime();
    engine::Transform* t = transform();
    const engine::Vector3 toNext = NextHitPoint() - t->position();
    // A step that would overshoot stops exactly at the point and drops the rest: with a step of
    // 0.6 and 0.2 left, the bullet moves 0.2, turns, and takes full steps again from the next
    // tick. A step equal to the distance reaches the point now and advances to the next one a tick
    // later.
    if (step > toNext.magnitude()) {
        t->SetPosition(NextHitPoint());
        ++nextHitPointId;
        if (auto effect = ParticlesController::PlayParticle(PARTICLE_WALL_HIT)) effect->SetPosition(t->position());
        if (static_cast<std::size_t>(nextHitPointId) >= hitPoints.size()) {
            SelfDestroy();
            return;
        }
        const engine::Vector3 ahead = NextHitPoint() - t->position();
        // Two points at the same place give no direction to look along, so the old rotation is
        // kept.
        if (ahead.magnitude() > 1e-5f) t->SetRotation(engine::Quaternion::LookRotation(ahead.normalized()));
    } else if (toNext.magnitude() > 1e-5f) {
        t->SetPosition(t->position() + toNext.normalized() * step);
    }
}

void BossSniperBulletBehavior::OnTriggerEnter(engine::Collider* other) {
    if (!other || !gameObject()->activeInHierarchy()) return;
    if (other->gameObject()->layer() != PhysicsHelper::LAYER_PLAYER) return;
    if (TryHitPlayer(other)) SelfDestroy();
}

}  // namespace Vornay
