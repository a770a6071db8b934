/*
 * Keeps one static registry of effects and two static lists: effects that are playing and tweens
 * of effects still waiting for their delay. A play call looks the effect up by hash, takes an
 * object from that effect's pool and wraps it in a ParticleCase. An undelayed case joins the
 * playing list at once, a delayed one when its tween fires. A coroutine started by Initialise
 * walks the playing list and disables the cases whose system is gone or no longer alive. An effect
 * must be registered before it can be played.
 */
#include "game/ExtraComponents/ParticleSystem/ParticlesController.h"

#include <algorithm>

#include "engine/assets/Registration.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/text/Format.h"
#include "game/Modules/Tween/Tween.h"
#include "game/Modules/Tween/TweenExtensions.h"
#include "game/Scripts/Utils/StringHash.h"

namespace Vornay {

using engine::Debug;

ENGINE_COMPONENT(ParticlesController);

namespace {

// Runs during static initialisation so that the static lists are emptied on an engine reset. The
// bool exists only to make the lambda run.
[[maybe_unused]] const bool resetHooked = [] {
    engine::Engine::onReset().Add([] { ParticlesController::Reset(); });
    return true;
}();

}  // namespace

void ParticlesController::Initialise() {
    for (const Particle& particle : particles) RegisterParticle(particle);
    StartCoroutine(CheckRoutine());
}

// The test is on the hash, so a different name with an equal hash is refused as well, and the
// first registration stays.
int ParticlesController::RegisterParticle(const Particle& particle) {
    const int hash = GetHash(particle.particleName);
    if (registerParticles.contains(hash)) {
        Debug::LogError(engine::Format("[Particle Controller]: Particle with name {0} already register!",
                                       particle.particleName));
        return -1;
    }
    auto registered = std::make_shared<Particle>(particle);
    // Initialise runs on the stored copy, so the caller's object is left as it was.
    registered->Initialise();
    registerParticles.emplace(hash, std::move(registered));
    return hash;
}

int ParticlesController::RegisterParticle(std::string name, engine::GameObject* particleTemplate) {
    return RegisterParticle(Particle(std::move(name), particleTemplate));
}

int ParticlesController::GetHash(std::string_view name) { return StringHash::Of(name); }

std::shared_ptr<ParticleCase> ParticlesController::PlayParticle(std::string_view particleName, float delay) {
    const auto it = registerParticles.find(GetHash(particleName));
    if (it == registerParticles.end()) {
        Debug::LogError(engine::Format("[Particles System]: Particle with type {0} is missing!", std::string(particleName)));
        return nullptr;
    }
    return ActivateParticle(it->second, delay);
}

std::shared_ptr<ParticleCase> ParticlesController::PlayParticle(int particleHash, float delay) {
    const auto it = registerParticles.find(particleHash);
    if (it == registerParticles.end()) {
        Debug::LogError(engine::Format("[Particles System]: Particle with hash {0} is missing!", particleHash));
        return nullptr;
    }
    return ActivateParticle(it->second, delay);
}

// Only the name of the given particle is used; what plays is the copy registered under it, so
// later changes to the argument have no effect.
std::shared_ptr<ParticleCase> ParticlesController::PlayParticle(const Particle& particle, float delay) {
    return PlayParticle(GetHash(particle.particleName), delay);
}

std::shared_ptr<ParticleCase> ParticlesController::ActivateParticle(const std::shared_ptr<Particle>& particle,
                                                                    float delay) {
    Pool* pool = particle->ParticlePool();
    engine::GameObject* effect = pool ? pool->GetPooledObject(true) : nullptr;
    if (!effect) return nullptr;  // the pool said why

    auto* system = effect->GetComponent<engine::ParticleSystem>();
    // The component is looked up only for effects flagged with specialBehaviour; for others the
    // case gets a null behaviour.
    ParticleBehaviour* behaviour = particle->specialBehaviour ? effect->GetComponent<ParticleBehaviour>() : nullptr;
    auto particleCase = std::make_shared<ParticleCase>(particle, system, behaviour);
    if (system) {
        if (delay <= 0.0f) {
            system->Play();
        } else {
            // Held stopped until the delayed call below plays it.
            system->Stop();
        }
    }
    // Told at activation even when the effect is delayed, so this can come before the system
    // plays.
    if (behaviour) behaviour->OnParticleActivated();

    if (delay <= 0.0f) {
        // A delayed case stays out of this list until its tween fires. Otherwise Check could find
        // its stopped system not alive and disable it before it had played.
        AddActive(particleCase);
        return particleCase;
    }
    // Weak, so the delay and its callback do not keep each other alive.
    auto self = std::make_shared<std::weak_ptr<TweenCase>>();
    // The weak pointer is filled in just after this call returns. When the delay ends, the
    // callback uses it to find and erase its own entry in delayedParticles.
    auto delayed = Tween::DelayedCall(delay, [particleCase, self] {
        if (engine::ParticleSystem* s = particleCase->particleSystem.Get()) s->Play();
        AddActive(particleCase);
        const auto done = self->lock();
        std::erase_if(delayedParticles, [&done](const std::shared_ptr<TweenCase>& c) { return c == done; });
    });
    *self = delayed;
    delayedParticles.push_back(delayed);
    return particleCase;
}

// List and count change together here, because Check takes the smaller of the two as its starting
// point.
void ParticlesController::AddActive(const std::shared_ptr<ParticleCase>& particleCase) {
    activeParticles.push_back(particleCase);
    ++activeParticlesCount;
}

void ParticlesController::Clear() {
    // Waiting tweens are killed first, so none of them can add a case to the list being emptied.
    TweenExtensions::KillActive(delayedParticles);
    delayedParticles.clear();
    for (const auto& particleCase : activeParticles) {
        if (particleCase) particleCase->OnDisable();
    }
    activeParticles.clear();
    // The count walks the list in the check; it must follow the list.
    activeParticlesCount = 0;
}

void ParticlesController::Check() {
    // Walks backwards so that erasing does not skip a case: with three entries the order is 2, 1,
    // 0, and erasing 1 only moves the old 2, which was already checked.
    for (int i = std::min(activeParticlesCount, static_cast<int>(activeParticles.size())) - 1; i >= 0; --i) {
        const auto index = static_cast<std::size_t>(i);
        const std::shared_ptr<ParticleCase> particleCase = activeParticles[index];
        engine::ParticleSystem* system = particleCase ? particleCase->particleSystem.Get() : nullptr;
        // The forced stop comes before the alive test, so an effect that is dead right after it
        // leaves in this pass; one still alive stays for a later check.
        if (system && particleCase->IsForceDisabledRequired()) system->Stop(true);
        if (!system || !system->IsAlive(true)) {
            if (particleCase) particleCase->OnDisable();
            activeParticles.erase(activeParticles.begin() + i);
            --activeParticlesCount;
        }
    }
}

engine::Routine ParticlesController::CheckRoutine() {
    while (true) {
        // The wait comes first, so the first check runs five frames after the start.
        for (int i = 0; i < CHECK_FRAME_INTERVAL; ++i) co_await engine::NextFrame();
        Check();
    }
}

// Unlike Clear, this only drops the references: no tween is killed and no case gets OnDisable.
void ParticlesController::Reset() {
    registerParticles.clear();
    activeParticles.clear();
    activeParticlesCount = 0;
    delayedParticles.clear();
}

}  // namespace Vornay
