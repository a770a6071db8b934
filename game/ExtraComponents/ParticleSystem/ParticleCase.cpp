/*
 * Controls one playing effect from its placement to its return to the pool. The setters work on
 * the particle system's transform, do nothing to it once the system is gone, and return the case
 * for chaining. SetDuration and ForceDisable set what IsForceDisabledRequired reports, and
 * OnDisable does the final clean-up.
 */
#include "game/ExtraComponents/ParticleSystem/ParticleCase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/ExtraComponents/ParticleSystem/Particle.h"

namespace Vornay {

engine::Transform* ParticleCase::EffectTransform() const {
    engine::ParticleSystem* system = particleSystem.Get();
    return system ? system->transform() : nullptr;
}

std::shared_ptr<ParticleCase> ParticleCase::SetPosition(const engine::Vector3& position) {
    if (engine::Transform* t = EffectTransform()) t->SetPosition(position);
    // Needs the case to be owned by a shared_ptr already; otherwise shared_from_this throws.
    return shared_from_this();
}

std::shared_ptr<ParticleCase> ParticleCase::SetScale(const engine::Vector3& scale) {
    if (engine::Transform* t = EffectTransform()) t->SetLocalScale(scale);
    return shared_from_this();
}

std::shared_ptr<ParticleCase> ParticleCase::SetRotation(const engine::Quaternion& rotation) {
    if (engine::Transform* t = EffectTransform()) t->SetLocalRotation(rotation);
    return shared_from_this();
}

std::shared_ptr<ParticleCase> ParticleCase::SetDuration(float seconds) {
    // Stored as a point in game time: 2.5 seconds set at time 10 gives 12.5. Calling again counts
    // from the new moment.
    disableTime = engine::Time::time() + seconds;
    return shared_from_this();
}

std::shared_ptr<ParticleCase> ParticleCase::SetTarget(engine::Transform* target, const engine::Vector3& localPosition) {
    if (engine::Transform* t = EffectTransform()) {
        // Parent first, since the local position is measured from the parent.
        t->SetParent(target);
        t->SetLocalPosition(localPosition);
    }
    return shared_from_this();
}

void ParticleCase::ForceDisable(engine::ParticleSystemStopBehavior stopBehavior) {
    forceDisable = true;
    // Detached so that the effect stops following its target while the remaining particles play
    // out.
    if (engine::Transform* t = EffectTransform()) t->SetParent(nullptr);
    if (engine::ParticleSystem* system = particleSystem.Get()) system->Stop(true, stopBehavior);
}

bool ParticleCase::IsForceDisabledRequired() const {
    // -1 is assigned and never computed here, so the exact comparison holds. The time test is
    // strict: at exactly 12.5 the effect still runs.
    return forceDisable || (disableTime != -1.0f && engine::Time::time() > disableTime);
}

void ParticleCase::OnDisable() {
    engine::ParticleSystem* system = particleSystem.Get();
    if (!system) return;
    system->transform()->SetParent(nullptr);
    system->Stop(true);
    system->gameObject()->SetActive(false);
    if (particle && particle->specialBehaviour) {
        if (ParticleBehaviour* behaviour = particleBehaviour.Get()) behaviour->OnParticleDisabled();
    }
}

}  // namespace Vornay
