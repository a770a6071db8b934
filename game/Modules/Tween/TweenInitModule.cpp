#include "game/Modules/Tween/TweenInitModule.h"

#include "engine/assets/Registration.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/Modules/Tween/Easing/Ease.h"
#include "game/Modules/Tween/Tween.h"

#if __has_include("game/Modules/Initialiser/Initialiser.h")
#include "game/Modules/Initialiser/Initialiser.h"
#define VORNAY_HAS_INITIALISER 1
#endif

namespace Vornay {

ENGINE_ASSET(TweenInitModule);

void TweenInitModule::CreateComponent(Initialiser* initialiser) {
#ifdef VORNAY_HAS_INITIALISER
    if (initialiser && initialiser->gameObject()) {
        Install(*initialiser->gameObject());
        return;
    }
#endif
    (void)initialiser;
    engine::Debug::LogError("[Tween]: No start-up object to add the tween scheduler to!");
}

Tween* TweenInitModule::Install(engine::GameObject& host) {
    auto* scheduler = host.AddComponent<Tween>();
    scheduler->Initialise(tweensUpdateCount, tweensPhysicsStepCount, tweensAfterFrameCount, verboseLogging);
    Ease::Initialise(easingSettings);
    return scheduler;
}

}  // namespace Vornay
