/*
 * Makes the loading canvas from its template, resets its transform and initialises its graphics,
 * then passes the manual mode on to GameLoading.
 */
#include "game/Modules/LoadingSystem/GameLoadingInitModule.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Registration.h"
#include "game/Modules/LoadingSystem/GameLoading.h"
#include "game/Modules/LoadingSystem/LoadingGraphics.h"
#include "game/Scripts/Utils/CoreExtensions.h"

namespace Vornay {

ENGINE_ASSET(GameLoadingInitModule);

void GameLoadingInitModule::CreateComponent(Initialiser*) {
    // Without a template no screen is put up, yet the manual mode below still applies.
    if (const engine::GameObject* source = loadingCanvasObject.Get()) {
        engine::GameObject* canvas = engine::Instantiate(source);
        CoreExtensions::ResetGlobal(canvas->transform());
        if (auto* graphics = canvas->GetComponent<LoadingGraphics>()) graphics->Initialise();
    }
    if (manualControlMode) GameLoading::EnableManualControlMode();
}

}  // namespace Vornay
