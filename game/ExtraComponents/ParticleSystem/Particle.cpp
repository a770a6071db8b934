/*
 * Builds an effect's pool and forwards Play to ParticlesController.
 */
#include "game/ExtraComponents/ParticleSystem/Particle.h"

#include "game/ExtraComponents/ParticleSystem/ParticlesController.h"

namespace Vornay {

void Particle::Initialise() {
    // Each call makes a new pool and lets go of the previous one.
    particlePool = std::make_shared<Pool>(PoolSettings(particleTemplate.Get(), 0, true, nullptr));
    isInitialised = true;
}

std::shared_ptr<ParticleCase> Particle::Play(float delay) { return ParticlesController::PlayParticle(*this, delay); }

}  // namespace Vornay
