/*
 * Throws a grenade along a computed arc, lets physics carry it through a short fall, then blasts
 * the player and the living enemies within explosionRadius. Throw resets the object and starts the
 * Flight coroutine, which moves the grenade, hands its speed to the rigidbody, waits FALL_TIME and
 * calls Explode. Meanwhile a sphere grows and changes color, timed by the duration that Flight
 * computes. Explode deactivates the object, and OnDisable then kills the tweens that are left.
 */
#include "game/Game/Scripts/Enemy/Projectiles/GrenadeBehavior.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ContentError.h"
#include "engine/assets/Registration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Shader.h"
#include "game/ExtraComponents/ParticleSystem/ParticlesController.h"
#include "game/Game/Scripts/Enemy/BaseEnemyBehavior.h"
#include "game/Game/Scripts/Enemy/States/EnemyStateHelpers.h"
#include "game/Game/Scripts/LevelSystem/ActiveRoom.h"
#include "game/Game/Scripts/Player/CharacterBehaviour.h"
#include "game/Modules/AudioController/AudioController.h"
#include "game/Modules/Tween/Cases/RendererTweenCases.h"
#include "game/Modules/Tween/Cases/TransformTweenCases.h"
#include "game/Modules/Tween/TweenExtensions.h"

namespace Vornay {

using engine::Vector3;

ENGINE_COMPONENT(GrenadeBehavior);

namespace {
const int PARTICLE_EXPLOSION = ParticlesController::GetHash("Bomber Explosion");
const int PARTICLE_EXPLOSION_DECAL = ParticlesController::GetHash("Bomber Explosion Decal");
const int SHADER_BASE_COLOR = engine::Shader::PropertyToID("_BaseColor");
constexpr float FALL_TIME = 0.5f;
constexpr float HAND_OVER_SPEED_LIMIT = 100.0f;
}  // namespace

void GrenadeBehavior::OnAfterFieldsRead() {
    // The range test is negated so that NaN is rejected too. At 0 degrees the sine in
    // FlightDuration would be 0 and the launch speed infinite.
    if (!(angle > 0.0f && angle < 90.0f)) {
        throw engine::ContentError("", "angle", "the launch angle must lie strictly between 0 and 90 degrees");
    }
}

// Solves the range formula for level ground, distance = v * v * sin(2 * theta) / g, for v and
// divides the distance by the horizontal part of v. For 10 units at 45 degrees with g = 10, v is
// 10, vx is about 7.07 and the flight lasts about 1.41 seconds. A distance near zero returns 0,
// which also avoids dividing by a zero speed.
float GrenadeBehavior::FlightDuration(float distance, float angleDegrees, float g) {
    if (distance < 1e-5f) return 0.0f;
    const float theta = angleDegrees * engine::Mathf::Deg2Rad;
    const float v = std::sqrt(distance / (std::sin(2.0f * theta) / g));
    const float vx = std::cos(theta) * v;
    return vx > 0.0f ? distance / vx : 0.0f;
}

void GrenadeBehavior::OnDisable() {
    // A grenade returned to its pool mid-flight leaves no tween running on it.
    KillTweens();
}

void GrenadeBehavior::KillTweens() {
    TweenExtensions::KillActive(colorCase);
    TweenExtensions::KillActive(scaleCase);
    colorCase.reset();
    scaleCase.reset();
}

void GrenadeBehavior::Throw(const Vector3& startPosition, const Vector3& targetPosition, float damage) {
    gameObject()->SetActive(true);
    // A Flight left over from an earlier throw would go on moving this grenade and explode it
    // early, so it is stopped before the new one starts.
    StopAllCoroutines();
    KillTweens();
    angularVelocity = angularVelocityDuo.Random();
    transform()->SetPosition(startPosition);
    if (auto* body = rb.Get()) {
        // While the body is kinematic and free of gravity, physics does not compete with Flight
        // over the position.
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
    }
    // Flight has to start before the tweens below are made: it sets duration ahead of its first
    // co_await, and they read it.
    StartCoroutine(Flight(startPosition, targetPosition, damage));

    if (auto* sphere = sphereRenderer.Get()) {
        sphere->transform()->SetLocalScale(Vector3::zero);
        engine::MaterialPropertyBlock block;
        // The current block is read first, so that writing it back changes the color and keeps the
        // renderer's other overrides.
        sphere->GetPropertyBlock(block);
        block.SetColor(SHADER_BASE_COLOR, startColor);
        sphere->SetPropertyBlock(block);
        // The extra 0.5 equals FALL_TIME, so the color reaches endColor at about the moment of the
        // blast. The scale below is done 0.25 seconds sooner; for a flight of 1.41 seconds the two
        // end at 1.91 and 1.66.
        colorCase = RendererTweenCases::DOPropertyBlockColor(sphere, SHADER_BASE_COLOR, block, endColor, duration + 0.5f);
        if (colorCase) colorCase->SetEasing(easing);
        // The target scale is the blast's diameter, so a sphere mesh one unit across ends up
        // showing the real reach.
        scaleCase = TransformTweenCases::DOScale(sphere, 2.0f * explosionRadius, duration + 0.25f);
        if (scaleCase) scaleCase->SetEasing(easing);
    }
}

// The parameters are taken by value because the coroutine outlives the call to Throw, and
// references to its arguments could dangle after the first co_await.
engine::Routine GrenadeBehavior::Flight(Vector3 start, Vector3 target, float damage) {
    const float d = Vector3::Distance(target, start);
    const Vector3 dir = EnemyStateHelpers::DirectionOrZero(target - start);
    duration = FlightDuration(d, angle, gravity);
    float vx = 0.0f;
    float vy = 0.0f;
    // A zero duration leaves both speeds at 0 and skips the loop, so the grenade drops where it
    // stands and still explodes after FALL_TIME.
    if (duration > 0.0f) {
        const float theta = angle * engine::Mathf::Deg2Rad;
        const float v = std::sqrt(d / (std::sin(2.0f * theta) / gravity));
        vx = std::cos(theta) * v;
        vy = std::sin(theta) * v;
    }
    float elapsed = 0.0f;
    float lastDelta = 0.0f;
    Vector3 previous = transform()->position();

    while (elapsed < duration) {
        co_await engine::NextFrame();
        const float dt = engine::Time::deltaTime();
        previous = transform()->position();
        // The climb slows as elapsed grows: with vy = 7.07 and gravity 10, the grenade peaks after
        // about 0.71 seconds, half of a 1.41 second flight.
        transform()->SetPosition(previous + dir * (vx * dt) + Vector3::up * ((vy - gravity * elapsed) * dt));
        transform()->SetEulerAngles(transform()->eulerAngles() + angularVelocity * dt);
        elapsed += dt;
        lastDelta = dt;
    }

    if (auto* body = rb.Get()) {
        body->SetIsKinematic(false);
        body->SetUseGravity(true);
        // The speed is taken from the last frame's movement, so the fall continues the arc without
        // a jump. lastDelta is still 0 when the loop never ran, and dividing by it would give an
        // invalid velocity.
        if (lastDelta > 0.0f) {
            Vector3 velocity = (transform()->position() - previous) / lastDelta;
            // Each axis is limited separately, so (150, 20, 0) becomes (100, 20, 0) and the
            // direction can shift a little.
            velocity.x = engine::Mathf::Clamp(velocity.x, -HAND_OVER_SPEED_LIMIT, HAND_OVER_SPEED_LIMIT);
            velocity.y = engine::Mathf::Clamp(velocity.y, -HAND_OVER_SPEED_LIMIT, HAND_OVER_SPEED_LIMIT);
            velocity.z = engine::Mathf::Clamp(velocity.z, -HAND_OVER_SPEED_LIMIT, HAND_OVER_SPEED_LIMIT);
            body->SetVelocity(velocity);
        }
        body->SetAngularVelocity(angularVelocity);
    }
    co_await engine::WaitForSeconds(FALL_TIME);
    Explode(damage);
}

void GrenadeBehavior::Explode(float damage) {
    const Vector3 at = transform()->position();
    if (auto effect = ParticlesController::PlayParticle(PARTICLE_EXPLOSION)) effect->SetPosition(at);
    if (auto decal = ParticlesController::PlayParticle(PARTICLE_EXPLOSION_DECAL)) {
        decal->SetPosition(at)->SetScale(Vector3::one * 3.0f)->SetRotation(engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f));
    }
    if (const Sounds* sounds = AudioController::GetSounds()) AudioController::PlaySound(sounds->explode, 1.0f);
    // The grenade is deactivated before it deals damage, so the checks below use the position
    // saved at the top.
    gameObject()->SetActive(false);

    if (CharacterBehaviour* player = CharacterBehaviour::GetBehaviour()) {
        // The distance runs to the player's transform position, not to the edge of a collider.
        // Exactly explosionRadius still counts as a hit, here and for enemies, and the damage does
        // not fall with distance.
        if (Vector3::Distance(player->transform()->position(), at) <= explosionRadius) player->TakeDamage(damage);
    }
    for (BaseEnemyBehavior* enemy : ActiveRoom::GetAliveEnemies()) {
        if (!enemy || enemy->IsDead()) continue;
        if (Vector3::Distance(enemy->Position(), at) > explosionRadius) continue;
        enemy->TakeDamage(damage, at, EnemyStateHelpers::FlatDirectionOrZero(enemy->Position() - at));
    }
}

}  // namespace Vornay
