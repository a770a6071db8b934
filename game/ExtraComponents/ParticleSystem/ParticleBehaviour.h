#pragma once
// Extra work of a special effect template when it is handed out and when it goes back.

#include "engine/core/Behaviour.h"

namespace Vornay {

class ParticleBehaviour : public engine::Behaviour {
public:
    virtual void OnParticleActivated() = 0;
    virtual void OnParticleDisabled() = 0;
};

}  // namespace Vornay
