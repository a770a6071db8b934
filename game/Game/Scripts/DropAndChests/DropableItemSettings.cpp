/*
 * Registers the settings class with the engine as an asset type.
 */
#include "game/Game/Scripts/DropAndChests/DropableItemSettings.h"

#include "engine/assets/Registration.h"

namespace Vornay {

ENGINE_ASSET(DropableItemSettings);

}  // namespace Vornay
