/*
 * Gives the base bullet a growing pellet, a short stun and its own particles. Initialise restarts
 * the trail and the growth on each reuse, and the hit methods run after the base class has dealt
 * the damage or met an obstacle.
 */
#include "game/Game/Scripts/WeaponSystem/ShotgunBulletBehavior.h"

#include "engine/assets/Registration.h"
#include "game/ExtraComponents/ParticleSystem/ParticlesController.h"
#include "game/Modules/Tween/Cases/TransformTweenCases.h"
#include "game/Modules/Tween/TweenExtensions.h"

namespace Vornay {

ENGINE_COMPONENT(ShotgunBulletBehavior);

namespace {
const int PARTICLE_HIT_HASH = ParticlesController::GetHash("Shotgun Hit");
const int PARTICLE_WALL_HIT_HASH = ParticlesController::GetHash("Shotgun Wall Hit");
constexpr float HIT_STUN = 0.1f;
}  // namespace

void ShotgunBulletBehavior::Initialise(float newDamage, float newSpeed, BaseEnemyBehavior* target, float autoDisableTime,
                                       bool disableOnHit) {
    PlayerBulletBehavior::Initialise(newDamage, newSpeed, target, autoDisableTime, disableOnHit);
    if (engine::TrailRenderer* trail = trailRenderer.Get()) trail->Clear();
    // A growth tween left from the last use would otherwise compete with the new one over the
    // scale.
    TweenExtensions::KillActive(scaleTweenCase);
    transform()->SetLocalScale(engine::Vector3::one * 0.1f);
    // Cubic-in starts slowly: halfway through the 0.25 s the scale is only about 0.21, and most of
    // the growth comes at the end.
    scaleTweenCase = TransformTweenCases::DOScale(this, 1.0f, 0.25f)->SetEasing(Ease::Type::CubicIn);
}

void ShotgunBulletBehavior::OnEnemyHitted(BaseEnemyBehavior* baseEnemyBehavior) {
    PlayParticleHere(PARTICLE_HIT_HASH);
    if (baseEnemyBehavior) baseEnemyBehavior->Stun(HIT_STUN);
    if (engine::TrailRenderer* trail = trailRenderer.Get()) trail->Clear();
}

void ShotgunBulletBehavior::OnObstacleHitted() {
    // Deactivates the pellet; the particle then uses the position where it stopped.
    PlayerBulletBehavior::OnObstacleHitted();
    PlayParticleHere(PARTICLE_WALL_HIT_HASH);
    if (engine::TrailRenderer* trail = trailRenderer.Get()) trail->Clear();
}

}  // namespace Vornay
