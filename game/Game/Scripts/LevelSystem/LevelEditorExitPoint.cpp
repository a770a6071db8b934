/*
 * Registers the exit marker with the engine as a component.
 */
#include "game/Game/Scripts/LevelSystem/LevelEditorExitPoint.h"

#include "engine/assets/Registration.h"

namespace Vornay {

ENGINE_COMPONENT(LevelEditorExitPoint);

}  // namespace Vornay
