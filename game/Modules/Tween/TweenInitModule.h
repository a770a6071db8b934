#pragma once
// The start-up module that puts the tween scheduler on the start-up object and loads the easing
// curves.

#include "game/Modules/Initialiser/InitModule.h"
#include "game/Modules/Tween/Easing/EasingSettings.h"

namespace engine {
class GameObject;
}

namespace Vornay {

class Tween;

class TweenInitModule : public InitModule {
public:
    TweenInitModule() { moduleName = "Tween"; }

    EasingSettings* easingSettings = nullptr;
    int tweensUpdateCount = 300;
    int tweensPhysicsStepCount = 30;
    int tweensAfterFrameCount = 0;
    bool verboseLogging = false;

    void CreateComponent(Initialiser* initialiser) override;
    // Adds the scheduler to `host`, initialises it with the authored capacities, then the easings.
    Tween* Install(engine::GameObject& host);

    template <class V>
    void Fields(V& v) {
        InitModule::Fields(v);
        v("easingSettings", easingSettings);
        v("tweensUpdateCount", tweensUpdateCount);
        v("tweensPhysicsStepCount", tweensPhysicsStepCount);
        v("tweensAfterFrameCount", tweensAfterFrameCount);
        v("verboseLogging", verboseLogging);
    }
};

}  // namespace Vornay
