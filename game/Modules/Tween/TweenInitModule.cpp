/*
 * Connects the tween system to the start-up sequence: CreateComponent takes the host object from
 * the initialiser and passes it to Install, which gives the scheduler its capacities before it
 * loads the easings.
 */
#include "game/Modules/Tween/TweenInitModule.h"

#include "engine/assets/Registration.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/Modules/Initialiser/Initialiser.h"
#include "game/Modules/Tween/Easing/Ease.h"
#include "game/Modules/Tween/Tween.h"

namespace Vornay {

ENGINE_ASSET(TweenInitModule);

void TweenInitModule::CreateComponent(Initialiser* initialiser) {
    engine::GameObject* host = initialiser ? initialiser->gameObject() : nullptr;
    if (!host) {
        engine::Debug::LogError("[Tween]: No start-up object to add the tween scheduler to!");
        return;
    }
    Install(*host);
}

// The host keeps the component; the returned pointer is a convenience that CreateComponent
// ignores.
Tween* TweenInitModule::Install(engine::GameObject& host) {
    auto* scheduler = host.AddComponent<Tween>();
    scheduler->Initialise(tweensUpdateCount, tweensPhysicsStepCount, tweensAfterFrameCount, verboseLogging);
    Ease::Initialise(easingSettings);
    return scheduler;
}

}  // namespace Vornay
