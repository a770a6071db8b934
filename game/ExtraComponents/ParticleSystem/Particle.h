#pragma once
// One named effect: its template and the pool its copies come from.

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/Modules/PoolManager/Pool.h"

namespace Vornay {

class ParticleCase;

class Particle {
public:
    Particle() = default;
    Particle(std::string name, engine::GameObject* particleTemplate)
        : particleName(std::move(name)), particleTemplate(particleTemplate) {}

    std::string particleName;
    engine::Ref<engine::GameObject> particleTemplate;
    // The template carries a ParticleBehaviour.
    bool specialBehaviour = false;

    // Makes the pool: named after the template, empty, growing, no container.
    void Initialise();
    [[nodiscard]] bool IsInitialised() const { return isInitialised; }
    [[nodiscard]] Pool* ParticlePool() const { return particlePool.get(); }

    std::shared_ptr<ParticleCase> Play(float delay = 0.0f);

    template <class V>
    void Fields(V& v) {
        v("particleName", particleName);
        v("particleTemplate", particleTemplate);
        v("specialBehaviour", specialBehaviour);
    }

private:
    std::shared_ptr<Pool> particlePool;
    bool isInitialised = false;
};

}  // namespace Vornay
