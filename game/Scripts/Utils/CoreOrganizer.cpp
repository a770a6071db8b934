/*
 * Registers the folder list as an asset type of the engine.
 */
#include "game/Scripts/Utils/CoreOrganizer.h"

#include "engine/assets/Registration.h"

namespace Vornay {

ENGINE_ASSET(CoreOrganizer);

}  // namespace Vornay
