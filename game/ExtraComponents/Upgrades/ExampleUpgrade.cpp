/*
 * Applies the engine's asset registration macro to ExampleUpgrade.
 */
#include "game/ExtraComponents/Upgrades/ExampleUpgrade.h"

#include "engine/assets/Registration.h"

namespace Vornay {

ENGINE_ASSET(ExampleUpgrade);

}  // namespace Vornay
