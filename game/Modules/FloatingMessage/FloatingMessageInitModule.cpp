/*
 * Builds the toast at start-up. CreateComponent finds the start-up object and passes its transform
 * to Install, which copies the canvas template under it and initialises the FloatingMessage on the
 * copy. Each failed step ends the work early, and Install then returns null.
 */
#include "game/Modules/FloatingMessage/FloatingMessageInitModule.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Registration.h"
#include "engine/core/Debug.h"
#include "game/Modules/FloatingMessage/FloatingMessage.h"
#include "game/Modules/Initialiser/Initialiser.h"
#include "game/Scripts/Utils/CoreExtensions.h"

namespace Vornay {

ENGINE_ASSET(FloatingMessageInitModule);

void FloatingMessageInitModule::CreateComponent(Initialiser* initialiser) {
    engine::GameObject* host = initialiser ? initialiser->gameObject() : nullptr;
    if (!host) {
        engine::Debug::LogError("[Floating Message]: No start-up object to put the toast under!");
        return;
    }
    Install(host->transform());
}

FloatingMessage* FloatingMessageInitModule::Install(engine::Transform* parent) {
    engine::GameObject* source = canvas.Get();
    if (!source) {
        engine::Debug::LogError("[Floating Message]: The module has no toast canvas template!");
        return nullptr;
    }
    engine::GameObject* instance = engine::Instantiate(source, parent);
    if (!instance) return nullptr;
    // Clears the local offset taken from the template, so the canvas sits squarely under its
    // parent.
    CoreExtensions::ResetLocal(instance->transform());
    auto* toast = instance->GetComponent<FloatingMessage>();
    if (!toast) {
        engine::Debug::LogError("[Floating Message]: The toast canvas template has no FloatingMessage!");
        return nullptr;
    }
    // Makes this toast the one ShowMessage uses; before this call, ShowMessage only logs.
    toast->Initialise();
    return toast;
}

}  // namespace Vornay
