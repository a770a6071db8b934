/*
 * Turns an emission rate into a spawn interval and ages the live particles before an emitter
 * spawns new ones.
 */
#include "game/Scripts/UI/Particles/UIParticleEmitter.h"

#include "engine/core/GameObject.h"

namespace Vornay {

float UIParticleEmitter::SpawnRateFor(int emissionPerSecond) {
    // 10 a second gives 0.1 s.
    return emissionPerSecond >= 1 ? 1.0f / static_cast<float>(emissionPerSecond)
                                  : std::numeric_limits<float>::infinity();
}

bool UIParticleEmitter::TickParticles() {
    for (auto it = particles.begin(); it != particles.end();) {
        UIParticle* particle = it->Get();
        // An empty reference is dropped just like a finished particle.
        if (!particle || particle->Tick()) {
            if (particle) particle->SetIsActive(false);
            // erase returns the next element, so this branch must not advance.
            it = particles.erase(it);
        } else {
            ++it;
        }
    }
    if (disableWhenReady && particles.empty()) {
        gameObject()->SetActive(false);
        return false;
    }
    return true;
}

}  // namespace Vornay
