#pragma once
// The start-up module of the loading screen: puts up the loading canvas and chooses whether the
// game says when it is ready to be shown.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/Modules/Initialiser/InitModule.h"

namespace Vornay {

class GameLoadingInitModule : public InitModule {
public:
    GameLoadingInitModule() { moduleName = "Game Loading Settings"; }

    // The loading screen waits for GameLoading::MarkAsReadyToHide.
    bool manualControlMode = false;
    engine::Ref<engine::GameObject> loadingCanvasObject;

    void CreateComponent(Initialiser* initialiser) override;

    template <class V>
    void Fields(V& v) {
        InitModule::Fields(v);
        v("manualControlMode", manualControlMode);
        v("loadingCanvasObject", loadingCanvasObject);
    }
};

}  // namespace Vornay
