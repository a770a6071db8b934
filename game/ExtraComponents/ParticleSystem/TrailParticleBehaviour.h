#pragma once
// Clears the effect's trails when it goes back to its pool, so the next use starts clean.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/TrailRenderer.h"
#include "game/ExtraComponents/ParticleSystem/ParticleBehaviour.h"

namespace Vornay {

class TrailParticleBehaviour : public ParticleBehaviour {
public:
    std::vector<engine::Ref<engine::TrailRenderer>> trails;

    void OnParticleActivated() override {}
    void OnParticleDisabled() override;

    template <class V>
    void Fields(V& v) {
        v("trails", trails);
    }
};

}  // namespace Vornay
