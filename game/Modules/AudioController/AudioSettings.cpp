/*
 * Registers AudioSettings with the engine as an asset type.
 */
#include "game/Modules/AudioController/AudioSettings.h"

#include "engine/assets/Registration.h"

namespace Vornay {

ENGINE_ASSET(AudioSettings);

}  // namespace Vornay
