/*
 * Starts the ads facade with this module; Initialise logs an error and stops if Settings is null.
 */
#include "game/Modules/Advertisement/AdsManagerInitModule.h"

#include "engine/assets/Registration.h"
#include "game/Modules/Advertisement/AdsManager.h"

namespace Vornay {

ENGINE_ASSET(AdsManagerInitModule);

void AdsManagerInitModule::CreateComponent(Initialiser*) { AdsManager::Initialise(this, LoadAdOnStart); }

}  // namespace Vornay
