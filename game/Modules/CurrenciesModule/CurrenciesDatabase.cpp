/*
 * Registers CurrenciesDatabase with the engine as an asset type.
 */
#include "game/Modules/CurrenciesModule/CurrenciesDatabase.h"

#include "engine/assets/Registration.h"

namespace Vornay {

ENGINE_ASSET(CurrenciesDatabase);

}  // namespace Vornay
