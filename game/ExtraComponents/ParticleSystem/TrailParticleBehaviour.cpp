/*
 * Clears each trail renderer when the effect is disabled, skipping references that are unset or
 * gone.
 */
#include "game/ExtraComponents/ParticleSystem/TrailParticleBehaviour.h"

#include "engine/assets/Registration.h"

namespace Vornay {

ENGINE_COMPONENT(TrailParticleBehaviour);

void TrailParticleBehaviour::OnParticleDisabled() {
    for (auto& trail : trails) {
        if (engine::TrailRenderer* t = trail.Get()) t->Clear();
    }
}

}  // namespace Vornay
