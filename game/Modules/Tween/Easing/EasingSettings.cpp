/*
 * Registers the EasingSettings asset type with the engine's asset system.
 */
#include "game/Modules/Tween/Easing/EasingSettings.h"

#include "engine/assets/Registration.h"

namespace Vornay {

ENGINE_ASSET(EasingSettings);

}  // namespace Vornay
