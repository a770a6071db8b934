#pragma once
// One playing effect: placed, attached and given a lifetime through its setters; the controller's
// check returns it to its pool once it has finished.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemStopBehavior.h"
#include "game/ExtraComponents/ParticleSystem/ParticleBehaviour.h"

namespace Vornay {

class Particle;

class ParticleCase : public std::enable_shared_from_this<ParticleCase> {
public:
    ParticleCase(std::shared_ptr<Particle> particle, engine::ParticleSystem* system, ParticleBehaviour* behaviour)
        : particleSystem(system), particle(std::move(particle)), particleBehaviour(behaviour) {}

    engine::Ref<engine::ParticleSystem> particleSystem;
    // -1: no lifetime; the effect ends when its system does.
    float disableTime = -1.0f;
    bool forceDisable = false;
    std::shared_ptr<Particle> particle;
    engine::Ref<ParticleBehaviour> particleBehaviour;

    std::shared_ptr<ParticleCase> SetPosition(const engine::Vector3& position);
    std::shared_ptr<ParticleCase> SetScale(const engine::Vector3& scale);
    std::shared_ptr<ParticleCase> SetRotation(const engine::Quaternion& rotation);
    // Stopped at the first check after this many seconds of game time.
    std::shared_ptr<ParticleCase> SetDuration(float seconds);
    // Follows the target at that local position.
    std::shared_ptr<ParticleCase> SetTarget(engine::Transform* target, const engine::Vector3& localPosition);

    void ForceDisable(engine::ParticleSystemStopBehavior stopBehavior =
                          engine::ParticleSystemStopBehavior::StopEmitting);
    [[nodiscard]] bool IsForceDisabledRequired() const;

    // Back to the pool: unparented, stopped, deactivated.
    void OnDisable();

private:
    [[nodiscard]] engine::Transform* EffectTransform() const;
};

}  // namespace Vornay
