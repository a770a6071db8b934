/*
 * Registers the enemy marker with the engine as a component.
 */
#include "game/Game/Scripts/LevelSystem/LevelEditorEnemy.h"

#include "engine/assets/Registration.h"

namespace Vornay {

ENGINE_COMPONENT(LevelEditorEnemy);

}  // namespace Vornay
