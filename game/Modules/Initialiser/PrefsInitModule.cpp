/*
 * Hands the start-up over to the assigned settings asset, or logs an error and leaves the settings
 * uninitialised when there is none.
 */
#include "game/Modules/Initialiser/PrefsInitModule.h"

#include "engine/assets/Registration.h"
#include "engine/core/Debug.h"

namespace Vornay {

ENGINE_ASSET(PrefsInitModule);

void PrefsInitModule::CreateComponent(Initialiser*) {
    if (!prefsSettings) {
        engine::Debug::LogError("[Prefs Settings]: No settings asset is assigned to the module!");
        return;
    }
    prefsSettings->Initialise();
}

}  // namespace Vornay
