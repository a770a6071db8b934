/*
 * Plays a particle effect from its settings asset. Init builds the pool once; LateUpdate then ages
 * the live particles, spawns those due from continuous emission and fires the bursts whose time
 * has come. Both kinds of emission go through Spawn, which takes a particle from the pool, starts
 * it with its lateness and adds it to the inherited live list. Without settings Init stops early
 * and LateUpdate spawns nothing.
 */
#include "game/Scripts/UI/Particles/UIParticleSystem.h"

#include <cmath>

#include "engine/assets/Registration.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/text/Format.h"

namespace Vornay {

ENGINE_COMPONENT(UIParticleSystem);

void UIParticleSystem::Awake() { Init(); }

void UIParticleSystem::Init() {
    if (isInited) return;
    rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    if (!settings) {
        engine::Debug::LogError("[UIParticleSystem] No particle settings on " + gameObject()->name());
        return;
    }
    const float now = engine::Time::time();
    const int emission = settings->emissionPerSecond;
    spawnRate = SpawnRateFor(emission);
    const float longestLife = settings->lifetime.Max();
    // Life times rate is the number alive at once, plus a fifth to spare, rounded up: 1 s at 12 a
    // second gives 14.4, so 15.
    poolSize = emission > 0 ? static_cast<int>(std::ceil(longestLife * static_cast<float>(emission) * 1.2f)) : 0;

    burstsData.clear();
    for (const auto& burst : settings->bursts) {
        BurstData data;
        data.burstSettings = burst;
        // Zero loops means the burst never fires; a negative count stays active for ever.
        data.isActive = burst.loopsCount != 0;
        data.timeToSpawn = now + burst.delay;
        int shotsAlive = 0;
        if (burst.interval > 0.0f) {
            // Counts the shots whose particles overlap: a 2 s life with a 0.5 s interval gives 4,
            // or 3 if the burst has only 3 loops.
            shotsAlive = static_cast<int>(std::ceil(longestLife / burst.interval));
            if (burst.loopsCount >= 0 && burst.loopsCount < shotsAlive) shotsAlive = burst.loopsCount;
        } else {
            // Every shot would come at once, for ever: the burst fires once.
            engine::Debug::LogError("[UIParticleSystem] A burst needs a positive interval; it fires once.");
            // Changes the copy held in BurstData, so the settings asset keeps its own value.
            data.burstSettings.loopsCount = data.isActive ? 1 : 0;
            shotsAlive = data.isActive ? 1 : 0;
        }
        poolSize += burst.count * shotsAlive;
        burstsData.push_back(data);
    }
    engine::Debug::Log(engine::Format("[UIParticleSystem] Pool size: {0}", poolSize));
    if (poolSize <= 0) poolSize = 1;
    particlesPool = std::make_unique<RuntimeGenericPool<UIParticle>>(settings->uiParticleTemplate.Get(), poolSize,
                                                                      rectTransform.Get());
    // A last spawn set in the future keeps the elapsed time negative until the delay is over; the
    // first particle follows one interval later.
    lastSpawnTime = now + settings->startDelay;
    isInited = true;
}

void UIParticleSystem::OnEnable() {
    if (!settings || !settings->playOnAwake) return;
    isPlaying = true;
    disableWhenReady = false;
    lastSpawnTime = engine::Time::time() + settings->startDelay;
}

void UIParticleSystem::LateUpdate() {
    if (!TickParticles()) return;
    const float now = engine::Time::time();
    if (!isPlaying || !isInited) {
        // Moving the clock along while idle keeps a later start from releasing a backlog.
        lastSpawnTime = now;
        return;
    }
    SpawnDue(now, [this](float catchUp) { Spawn(catchUp); });

    for (BurstData& burst : burstsData) {
        if (!burst.isActive || now < burst.timeToSpawn) continue;
        // All particles of a shot share the same lateness.
        for (int i = 0; i < burst.burstSettings.count; ++i) Spawn(now - burst.timeToSpawn);
        ++burst.counter;
        if (burst.burstSettings.loopsCount >= 0 && burst.counter >= burst.burstSettings.loopsCount) {
            burst.isActive = false;
        } else {
            // Stepping from the due time, not from now, keeps frame times from shifting the
            // schedule. A burst fires one shot per frame, so further overdue shots follow in the
            // next frames.
            burst.timeToSpawn += burst.burstSettings.interval;
        }
    }
}

engine::Vector2 UIParticleSystem::SpawnPosition() const {
    switch (settings->shape) {
        case UIParticleSettings::Shape::Circle:
            return engine::Random::insideUnitCircle() * settings->circleRadius;
        case UIParticleSettings::Shape::Rect: {
            // A 100 by 40 rect gives x from -50 to 50 and y from -20 to 20.
            const engine::Vector2 half = settings->rectSize * 0.5f;
            return {engine::Random::Range(-half.x, half.x), engine::Random::Range(-half.y, half.y)};
        }
        case UIParticleSettings::Shape::Point:
            break;
    }
    return engine::Vector2::zero;
}

void UIParticleSystem::Spawn(float timeSpend) {
    UIParticle* particle = particlesPool ? particlesPool->GetComponent() : nullptr;
    // If the pool hands out nothing, this particle is skipped.
    if (!particle) return;
    particle->Init(settings, timeSpend, SpawnPosition(), engine::Vector2::up);
    particles.emplace_back(particle);
}

}  // namespace Vornay
