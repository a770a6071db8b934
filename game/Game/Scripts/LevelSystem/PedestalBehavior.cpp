/*
 * Moves the character to the pedestal's marked spot.
 */
#include "game/Game/Scripts/LevelSystem/PedestalBehavior.h"

#include "engine/assets/Registration.h"
#include "game/Game/Scripts/Player/CharacterBehaviour.h"

namespace Vornay {

ENGINE_COMPONENT(PedestalBehavior);

void PedestalBehavior::PlaceCharacter(CharacterBehaviour* character) {
    if (!character) return;
    // Without a marked spot the pedestal's own position is used; rotation is left alone.
    const engine::Transform* spot = playerPosition ? playerPosition.Get() : transform();
    character->SetPosition(spot->position());
}

}  // namespace Vornay
