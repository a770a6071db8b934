/*
 * Offers a heal only while the character's health differs from its maximum; a null character
 * always gets false.
 */
#include "game/Game/Scripts/DropAndChests/HealDropBehaviour.h"

#include "engine/assets/Registration.h"
#include "game/Game/Scripts/Player/CharacterBehaviour.h"

namespace Vornay {

ENGINE_COMPONENT(HealDropBehaviour);

bool HealDropBehaviour::IsPickable(const CharacterBehaviour* character) const {
    return character && character->CurrentHealth() != character->MaxHealth();
}

}  // namespace Vornay
