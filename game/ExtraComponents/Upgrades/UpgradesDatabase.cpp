/*
 * Applies the engine's asset registration macro to UpgradesDatabase.
 */
#include "game/ExtraComponents/Upgrades/UpgradesDatabase.h"

#include "engine/assets/Registration.h"

namespace Vornay {

ENGINE_ASSET(UpgradesDatabase);

}  // namespace Vornay
