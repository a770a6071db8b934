#pragma once
// Receives the character model's animation events.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Vornay {

class CharacterBehaviour;

class CharacterAnimationHandler : public engine::Behaviour {
public:
    void Inititalise(CharacterBehaviour* characterBehaviour);
    // Animation event at the end of the jump.
    void JumpEnding();

private:
    engine::Ref<CharacterBehaviour> characterBehaviour;
};

}  // namespace Vornay
