#pragma once
// The start-up module that puts the toast canvas under the start-up object, which lives for the
// whole run.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/Modules/Initialiser/InitModule.h"

namespace Vornay {

class FloatingMessage;

class FloatingMessageInitModule : public InitModule {
public:
    FloatingMessageInitModule() { moduleName = "Floating Message"; }

    // The toast canvas template; it carries a FloatingMessage.
    engine::Ref<engine::GameObject> canvas;

    void CreateComponent(Initialiser* initialiser) override;
    // Instantiates the canvas under `parent` and initialises its toast (null without one).
    FloatingMessage* Install(engine::Transform* parent);

    template <class V>
    void Fields(V& v) {
        InitModule::Fields(v);
        v("canvas", canvas);
    }
};

}  // namespace Vornay
