/*
 * Registers the otherwise empty EditorSceneController with the engine as a component.
 */
#include "game/Game/Scripts/LevelSystem/EditorSceneController.h"

#include "engine/assets/Registration.h"

namespace Vornay {

ENGINE_COMPONENT(EditorSceneController);

}  // namespace Vornay
