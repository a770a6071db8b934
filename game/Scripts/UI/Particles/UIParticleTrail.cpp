/*
 * Leaves particles at the target rect's current position while playing, using the spawn clock and
 * live list of the base emitter. Awake derives the spawn interval from the settings, while Init
 * only clears the switch-off flag and restarts the clock. The owner must pass a pool through
 * SetPool before anything can spawn.
 */
#include "game/Scripts/UI/Particles/UIParticleTrail.h"

#include "engine/assets/Registration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Vornay {

ENGINE_COMPONENT(UIParticleTrail);

void UIParticleTrail::Awake() {
    // Missing settings count as no emission, which gives an infinite interval.
    spawnRate = SpawnRateFor(settings ? settings->emissionPerSecond : 0);
    lastSpawnTime = engine::Time::time();
}

void UIParticleTrail::Init() {
    disableWhenReady = false;
    lastSpawnTime = engine::Time::time();
}

engine::Vector2 UIParticleTrail::AnchoredPos() const {
    const engine::RectTransform* r = targetRect.Get();
    return r ? r->anchoredPosition() : engine::Vector2::zero;
}

void UIParticleTrail::SetAnchoredPos(const engine::Vector2& value) {
    if (engine::RectTransform* r = targetRect.Get()) r->SetAnchoredPosition(value);
}

void UIParticleTrail::LateUpdate() {
    if (!TickParticles()) return;
    const float now = engine::Time::time();
    // With nothing to spawn from, no backlog builds up either.
    if (!isPlaying || !particlePool) {
        lastSpawnTime = now;
        return;
    }
    const engine::Vector2 direction{NormalizedVelocity.x, NormalizedVelocity.y};
    SpawnDue(now, [this, &direction](float catchUp) {
        UIParticle* particle = particlePool->GetPooledComponent(true);
        if (!particle) return;
        // Particles due in the same frame get the same position and direction and differ here only
        // in their lateness.
        particle->Init(settings, catchUp, AnchoredPos(), direction);
        particles.emplace_back(particle);
    });
}

}  // namespace Vornay
