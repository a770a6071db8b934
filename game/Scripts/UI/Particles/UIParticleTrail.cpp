#include "game/Scripts/UI/Particles/UIParticleTrail.h"

#include "engine/assets/Registration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Vornay {

ENGINE_COMPONENT(UIParticleTrail);

void UIParticleTrail::Awake() {
    const int emission = settings ? settings->emissionPerSecond : 0;
    // No emission: no spawn ever comes due.
    spawnRate = emission >= 1 ? 1.0f / static_cast<float>(emission) : std::numeric_limits<float>::infinity();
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
    for (auto it = particles.begin(); it != particles.end();) {
        UIParticle* particle = it->Get();
        if (!particle || particle->Tick()) {
            if (particle) particle->SetIsActive(false);
            it = particles.erase(it);
        } else {
            ++it;
        }
    }
    if (disableWhenReady && particles.empty()) {
        gameObject()->SetActive(false);
        return;
    }

    const float now = engine::Time::time();
    if (!isPlaying) {
        lastSpawnTime = now;
        return;
    }
    float overshoot = now - lastSpawnTime;
    if (overshoot < spawnRate || !particlePool) return;
    const engine::Vector2 direction{NormalizedVelocity.x, NormalizedVelocity.y};
    while (overshoot >= spawnRate) {
        overshoot -= spawnRate;
        UIParticle* particle = particlePool->GetPooledComponent(true);
        if (!particle) continue;
        particle->Init(settings, overshoot, AnchoredPos(), direction);
        particles.emplace_back(particle);
    }
    lastSpawnTime = now - overshoot;
}

}  // namespace Vornay
