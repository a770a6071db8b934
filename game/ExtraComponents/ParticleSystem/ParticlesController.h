#pragma once
// Plays named particle effects from pools: each effect is registered once under the hash of its
// name and played by name or hash, now or after a delay. Every fifth frame finished effects go
// back to their pools.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "game/ExtraComponents/ParticleSystem/Particle.h"
#include "game/ExtraComponents/ParticleSystem/ParticleCase.h"
#include "game/Modules/Tween/TweenCase.h"

namespace Vornay {

class ParticlesController : public engine::Behaviour {
public:
    // The check runs once per this many frames.
    static constexpr int CHECK_FRAME_INTERVAL = 5;

    std::vector<Particle> particles;

    // Registers the authored particles and starts the check.
    void Initialise();

    // The hash, or -1 (with an error) when the name is taken.
    static int RegisterParticle(const Particle& particle);
    static int RegisterParticle(std::string name, engine::GameObject* particleTemplate);
    [[nodiscard]] static int GetHash(std::string_view name);

    // Null, with an error, for an effect that is not registered.
    static std::shared_ptr<ParticleCase> PlayParticle(std::string_view particleName, float delay = 0.0f);
    static std::shared_ptr<ParticleCase> PlayParticle(int particleHash, float delay = 0.0f);
    static std::shared_ptr<ParticleCase> PlayParticle(const Particle& particle, float delay = 0.0f);

    // Cancels the delayed effects and returns every playing one to its pool.
    static void Clear();

    // Read access for diagnostics and tests.
    [[nodiscard]] static const std::vector<std::shared_ptr<ParticleCase>>& ActiveParticles() { return activeParticles; }
    [[nodiscard]] static int ActiveParticlesCount() { return activeParticlesCount; }
    [[nodiscard]] static std::size_t DelayedParticlesCount() { return delayedParticles.size(); }

    // Forgets the registry (the world was reset).
    static void Reset();

    template <class V>
    void Fields(V& v) {
        v("particles", particles);
    }

private:
    static std::shared_ptr<ParticleCase> ActivateParticle(const std::shared_ptr<Particle>& particle, float delay);
    static void AddActive(const std::shared_ptr<ParticleCase>& particleCase);
    static void Check();
    engine::Routine CheckRoutine();

    static inline std::unordered_map<int, std::shared_ptr<Particle>> registerParticles;
    static inline std::vector<std::shared_ptr<ParticleCase>> activeParticles;
    static inline int activeParticlesCount = 0;
    static inline std::vector<std::shared_ptr<TweenCase>> delayedParticles;
};

}  // namespace Vornay
