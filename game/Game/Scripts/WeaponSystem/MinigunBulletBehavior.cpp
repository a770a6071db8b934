/*
 * Adds hit particles and trail handling to the base bullet, which does the flying, the damage and
 * the deactivation.
 */
#include "game/Game/Scripts/WeaponSystem/MinigunBulletBehavior.h"

#include "engine/assets/Registration.h"
#include "game/ExtraComponents/ParticleSystem/ParticlesController.h"

namespace Vornay {

ENGINE_COMPONENT(MinigunBulletBehavior);

namespace {
const int PARTICLE_HIT_HASH = ParticlesController::GetHash("Minigun Hit");
const int PARTICLE_WAll_HIT_HASH = ParticlesController::GetHash("Minigun Wall Hit");
}  // namespace

void MinigunBulletBehavior::Initialise(float newDamage, float newSpeed, BaseEnemyBehavior* target, float autoDisableTime,
                                       bool disableOnHit) {
    PlayerBulletBehavior::Initialise(newDamage, newSpeed, target, autoDisableTime, disableOnHit);
    // The object is reused, so without this the trail could stretch from where the last shot ended
    // to the new muzzle.
    if (engine::TrailRenderer* trail = trailRenderer.Get()) trail->Clear();
}

// Runs after the base class has dealt the damage, and by then the object may already be inactive.
void MinigunBulletBehavior::OnEnemyHitted(BaseEnemyBehavior* baseEnemyBehavior) {
    PlayParticleHere(PARTICLE_HIT_HASH);
    if (engine::TrailRenderer* trail = trailRenderer.Get()) trail->Clear();
}

void MinigunBulletBehavior::OnObstacleHitted() {
    // The base call deactivates the bullet first; its position can still be read for the particle.
    PlayerBulletBehavior::OnObstacleHitted();
    PlayParticleHere(PARTICLE_WAll_HIT_HASH);
    if (engine::TrailRenderer* trail = trailRenderer.Get()) trail->Clear();
}

}  // namespace Vornay
