/*
 * Carries the animation event at the end of a jump to CharacterBehaviour::SpawnWeapon, which
 * brings back the gun that Jump hid.
 */
#include "game/Game/Scripts/Player/CharacterAnimationHandler.h"

#include "engine/assets/Registration.h"
#include "engine/core/MethodRegistry.h"
#include "game/Game/Scripts/Player/CharacterBehaviour.h"

namespace Vornay {

ENGINE_COMPONENT(CharacterAnimationHandler);
// Registered by name so that an animation event can reach the method.
ENGINE_METHOD(CharacterAnimationHandler, JumpEnding);

void CharacterAnimationHandler::Inititalise(CharacterBehaviour* character) { characterBehaviour = character; }

void CharacterAnimationHandler::JumpEnding() {
    // Does nothing before Inititalise or once the character is gone.
    if (CharacterBehaviour* character = characterBehaviour.Get()) character->SpawnWeapon();
}

}  // namespace Vornay
