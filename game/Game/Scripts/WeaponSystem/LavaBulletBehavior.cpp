/*
 * Runs a bomb whose arc is a tween rather than stepped flight. Initialise picks a landing point,
 * starts the movement and a delayed sound, and hands the end of the arc to OnEnemyHitted. A
 * trigger contact with a live enemy reaches the same method through the base class, so both ways
 * end in one splash and a deactivated bullet. An obstacle, or the object being disabled, goes
 * through KillFlight instead, which stops both tweens.
 */
#include "game/Game/Scripts/WeaponSystem/LavaBulletBehavior.h"

#include <map>

#include "engine/assets/Registration.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "game/ExtraComponents/ParticleSystem/ParticlesController.h"
#include "game/Game/Scripts/LevelSystem/PhysicsHelper.h"
#include "game/Game/Scripts/Player/CharacterBehaviour.h"
#include "game/Modules/AudioController/AudioController.h"
#include "game/Modules/Tween/Cases/TransformTweenCases.h"
#include "game/Modules/Tween/Tween.h"
#include "game/Modules/Tween/TweenExtensions.h"

namespace Vornay {

ENGINE_COMPONENT(LavaBulletBehavior);

namespace {
const int SPLASH_PARTICLE_HASH = ParticlesController::GetHash("Lava Hit");
const int WALL_SPLASH_PARTICLE_HASH = ParticlesController::GetHash("Lava Wall Hit");
constexpr float LANDING_SCATTER = 0.6f;
constexpr float SOUND_AT_FLIGHT_PART = 0.8f;
}  // namespace

// A radius of 0 gives f = 0 instead of a division by zero, so the pair is read at 1. With radius
// 2.5, distance 1 gives f = 0.4 and the pair is read at 0.6. The clamp matters because a collider
// can overlap the sphere while its transform lies outside the radius; it then gets the value at 0.
int LavaBulletBehavior::SplashDamage(const DuoInt& damageValue, float distance, float radius) {
    const float f = radius == 0.0f ? 0.0f : engine::Mathf::Clamp01(distance / radius);
    return damageValue.Lerp(1.0f - f);
}

void LavaBulletBehavior::Initialise(const DuoInt& damagePair, float newSpeed, BaseEnemyBehavior* target,
                                    float autoDisableTime, bool disableOnHit, float shootingRadius,
                                    CharacterBehaviour* character, const DuoFloat& bulletHeight, float radius) {
    // The contact itself deals nothing; the splash does.
    PlayerBulletBehavior::Initialise(0.0f, newSpeed, target, autoDisableTime, disableOnHit);
    characterBehaviour = character;
    explosionRadius = radius;
    damageValue = damagePair;
    // Both samples start at the muzzle, so a reused bullet doesn't derive its hit direction from
    // where it last ended.
    position = transform()->position();
    prevPosition = position;

    // The landing point is fixed at launch: a target that moves afterwards is not followed.
    // Without a target the bomb comes down near its own start.
    engine::Vector3 landing = target ? target->transform()->position() : transform()->position();
    // One draw per statement, the last coordinate first: the order of a call's arguments is up to the
    // compiler, and a seeded run must come out the same from every build (this is the order g++ used).
    const float scatterZ = engine::Random::Range(-LANDING_SCATTER, LANDING_SCATTER);
    landing += engine::Vector3(engine::Random::Range(-LANDING_SCATTER, LANDING_SCATTER), 0.0f, scatterZ);
    const engine::Vector3 from = character ? character->transform()->position() : transform()->position();
    // Share of the shooting radius covered by the throw, which picks the arc height. A landing 3
    // away with radius 6 gives 0.5, so heights of 2 to 5 yield 3.5.
    const float f = shootingRadius == 0.0f ? 0.0f : engine::Mathf::Clamp01(engine::Vector3::Distance(from, landing) / shootingRadius);
    // Speed acts as a rate for the whole arc, not as units per second: 2 means 0.5 s in the air at
    // whatever distance.
    const float flightTime = newSpeed > 0.0f ? 1.0f / newSpeed : 0.0f;

    // Must run before the handles below are overwritten, or a tween left from an earlier shot
    // could still end this one.
    KillFlight();
    // The callback holds a Ref and resolves it on landing, so it does nothing if the bullet no
    // longer exists.
    engine::Ref<LavaBulletBehavior> self = this;
    movementTween = TransformTweenCases::DOBezierMove(this, landing, bulletHeight.Lerp(f), 0.0f, flightTime)->OnComplete([self] {
        if (LavaBulletBehavior* bomb = self.Get()) bomb->OnEnemyHitted(nullptr);
    });
    // A flight of 0.5 s plays this 0.4 s after launch.
    soundTween = Tween::DelayedCall(SOUND_AT_FLIGHT_PART * flightTime, [] {
        if (const Sounds* sounds = AudioController::GetSounds()) AudioController::PlaySound(sounds->shotLavagun, 0.6f);
    });
}

// Keeps the last two sampled positions; their difference gives the splash its direction.
void LavaBulletBehavior::Update() {
    prevPosition = position;
    position = transform()->position();
}

void LavaBulletBehavior::KillFlight() {
    TweenExtensions::KillActive(movementTween);
    TweenExtensions::KillActive(soundTween);
}

// DisableBullet also leads here by deactivating the object, so neither tween outlives the active
// bullet.
void LavaBulletBehavior::OnDisable() {
    PlayerBulletBehavior::OnDisable();
    KillFlight();
}

// The argument is not read: a landing passes null, and the enemy that was touched is found again
// by the overlap query.
void LavaBulletBehavior::OnEnemyHitted(BaseEnemyBehavior* baseEnemyBehavior) {
    // Stops the arc first, so a contact in mid-flight isn't followed by a second splash on
    // landing.
    TweenExtensions::KillActive(movementTween);
    const engine::Vector3 centre = transform()->position();
    const engine::Vector3 moved = centre - prevPosition;
    // Too short a move can't be normalised reliably, so the direction becomes zero.
    const engine::Vector3 direction = moved.magnitude() < 0.00001f ? engine::Vector3::zero : moved.normalized();

    // Each live enemy once, at its nearest collider inside the splash.
    std::vector<std::pair<BaseEnemyBehavior*, float>> hits;
    for (engine::Collider* collider : engine::Physics::OverlapSphere(centre, explosionRadius)) {
        if (collider->gameObject()->layer() != PhysicsHelper::LAYER_ENEMY) continue;
        BaseEnemyBehavior* enemy = collider->GetComponent<BaseEnemyBehavior>();
        if (!enemy || enemy->IsDead()) continue;
        const float distance = engine::Vector3::Distance(centre, collider->transform()->position());
        // An enemy with several colliders shows up several times in the query; the list keeps one
        // entry for it, with the smallest distance.
        auto it = std::find_if(hits.begin(), hits.end(), [enemy](const auto& hit) { return hit.first == enemy; });
        if (it == hits.end()) {
            hits.emplace_back(enemy, distance);
        } else if (distance < it->second) {
            it->second = distance;
        }
    }
    for (const auto& [enemy, distance] : hits) {
        // Checked again because damage dealt earlier in this loop may have changed who is alive.
        if (enemy->IsDead()) continue;
        enemy->TakeDamage(static_cast<float>(SplashDamage(damageValue, distance, explosionRadius)), centre, direction);
        if (VirtualCameraCase* camera = CharacterBehaviour::MainCameraCase()) camera->Shake(0.04f, 0.04f, 0.3f, 0.8f);
    }
    if (const Sounds* sounds = AudioController::GetSounds()) AudioController::PlaySound(sounds->explode, 1.0f);
    DisableBullet();
    PlayParticleHere(SPLASH_PARTICLE_HASH);
}

void LavaBulletBehavior::OnObstacleHitted() {
    // Ends the flight: no splash at the landing point afterwards.
    KillFlight();
    PlayerBulletBehavior::OnObstacleHitted();
    PlayParticleHere(WALL_SPLASH_PARTICLE_HASH);
}

}  // namespace Vornay
