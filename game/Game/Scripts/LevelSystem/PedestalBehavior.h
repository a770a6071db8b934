#pragma once
// The pedestal the character stands on in the main menu.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Vornay {

class CharacterBehaviour;

class PedestalBehavior : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> playerPosition;

    // Moves the character onto the pedestal.
    void PlaceCharacter(CharacterBehaviour* character);

    template <class V>
    void Fields(V& v) {
        v("playerPosition", playerPosition);
    }
};

}  // namespace Vornay
