/*
 * Registers the chest marker with the engine as a component.
 */
#include "game/Game/Scripts/LevelSystem/LevelEditorChest.h"

#include "engine/assets/Registration.h"

namespace Vornay {

ENGINE_COMPONENT(LevelEditorChest);

}  // namespace Vornay
