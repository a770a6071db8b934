/*
 * Runs one reusable bullet from activation to return. Initialise loads the shot's values and
 * activates the object, FixedUpdate moves it and adds up the distance, and a contact or the limit
 * leads to SelfDestroy. Initialise leaves position and rotation alone, so the caller must set them
 * for each shot. The trail is switched off at the end of a flight and restored a frame after the
 * next one starts.
 */
#include "game/Game/Scripts/Enemy/Projectiles/EnemyBulletBehavior.h"

#include "engine/assets/Registration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/ExtraComponents/ParticleSystem/ParticlesController.h"
#include "game/Game/Scripts/LevelSystem/PhysicsHelper.h"
#include "game/Game/Scripts/Player/CharacterBehaviour.h"
#include "game/Modules/Tween/Tween.h"
#include "game/Modules/Tween/TweenExtensions.h"

namespace Vornay {

ENGINE_COMPONENT(EnemyBulletBehavior);

namespace {
const int PARTICLE_SHOTGUN_HIT = ParticlesController::GetHash("Shotgun Hit");
const int PARTICLE_SHOTGUN_WALL_HIT = ParticlesController::GetHash("Shotgun Wall Hit");
constexpr int POOL_SIZE = 3;

void PlayAt(int hash, const engine::Vector3& position) {
    if (auto effect = ParticlesController::PlayParticle(hash)) effect->SetPosition(position);
}
}  // namespace

std::unique_ptr<PoolGeneric<EnemyBulletBehavior>> EnemyBulletBehavior::CreatePool(engine::GameObject* bulletTemplate) {
    // Callers receive null for a missing template and have to test the pool before using it.
    if (!bulletTemplate) return nullptr;
    auto pool = std::make_unique<PoolGeneric<EnemyBulletBehavior>>(PoolSettings(bulletTemplate, POOL_SIZE, true));
    pool->Initialize();
    return pool;
}

void EnemyBulletBehavior::Awake() {
    if (auto* trail = trailRenderer.Get()) trailTime = trail->time();
}

void EnemyBulletBehavior::OnDisable() {
    // A trail restart still pending would otherwise switch the trail on for a bullet that has
    // already been returned.
    TweenExtensions::KillActive(trailCase);
    trailCase.reset();
}

void EnemyBulletBehavior::Initialise(float bulletDamage, float bulletSpeed, float limit) {
    damage = bulletDamage;
    speed = bulletSpeed;
    selfDestroyDistance = limit;
    distanceTraveled = 0.0f;
    if (auto* trail = trailRenderer.Get()) {
        trail->Clear();
        trail->SetTime(0.0f);
    }
    gameObject()->SetActive(true);
    // The trail comes back a frame later, so a reused bullet never streaks from its old place.
    TweenExtensions::KillActive(trailCase);
    engine::Ref<EnemyBulletBehavior> self(this);
    // The callback holds a Ref instead of this, so it can notice a bullet that is gone by the next
    // frame and do nothing.
    trailCase = Tween::NextFrame([self] {
        EnemyBulletBehavior* bullet = self.Get();
        if (!bullet) return;
        engine::TrailRenderer* trail = bullet->trailRenderer.Get();
        if (!trail) return;
        trail->Clear();
        trail->gameObject()->SetActive(true);
        trail->Clear();
        trail->SetTime(bullet->trailTime);
    });
}

void EnemyBulletBehavior::FixedUpdate() {
    const float step = speed * engine::Time::fixedDeltaTime();
    transform()->SetPosition(transform()->position() + transform()->forward() * step);
    // The exact comparison works because NO_LIMIT is a marker that is stored unchanged. For a real
    // limit of 200 at speed 30 and a tick of 0.02 seconds, each step adds 0.6 and the bullet ends
    // on tick 334.
    if (selfDestroyDistance == NO_LIMIT) return;
    distanceTraveled += step;
    if (distanceTraveled >= selfDestroyDistance) SelfDestroy();
}

bool EnemyBulletBehavior::TryHitPlayer(engine::Collider* other) {
    auto* character = other->GetComponent<CharacterBehaviour>();
    if (!character) return false;
    character->TakeDamage(damage);
    return true;
}

void EnemyBulletBehavior::OnTriggerEnter(engine::Collider* other) {
    // One physics step can report several contacts. The first hit deactivates the bullet, and this
    // test then drops the others, so it hurts the player once.
    if (!other || !gameObject()->activeInHierarchy()) return;
    const int layer = other->gameObject()->layer();
    if (layer == PhysicsHelper::LAYER_PLAYER) {
        const engine::Vector3 at = transform()->position();
        // A collider on the player layer without a CharacterBehaviour does not stop the bullet,
        // though the hit effect still plays.
        if (TryHitPlayer(other)) SelfDestroy();
        PlayAt(PARTICLE_SHOTGUN_HIT, at);
    } else if (layer == PhysicsHelper::LAYER_OBSTACLE) {
        SelfDestroy();
        PlayAt(PARTICLE_SHOTGUN_WALL_HIT, transform()->position());
    }
}

void EnemyBulletBehavior::SelfDestroy() {
    if (auto* trail = trailRenderer.Get()) {
        trail->Clear();
        // The trail's object is switched off by itself here, and the callback made in Initialise
        // is what switches it on again.
        trail->gameObject()->SetActive(false);
    }
    gameObject()->SetActive(false);
}

}  // namespace Vornay
