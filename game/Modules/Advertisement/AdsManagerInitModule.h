#pragma once
// The start-up module of the framework's ads module ("Ads Manager"): starts the facade with its
// settings, the dummy overlay's template and the consent panel's template.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/Modules/Advertisement/AdsSettings.h"
#include "game/Modules/Initialiser/InitModule.h"

namespace Vornay {

class AdsManagerInitModule : public InitModule {
public:
    AdsManagerInitModule() { moduleName = "Ads Manager"; }

    AdsSettings* Settings = nullptr;
    engine::Ref<engine::GameObject> DummyCanvasTemplate;
    engine::Ref<engine::GameObject> GDPRTemplate;
    bool LoadAdOnStart = true;

    void CreateComponent(Initialiser* initialiser) override;

    template <class V>
    void Fields(V& v) {
        InitModule::Fields(v);
        v("Settings", Settings);
        v("DummyCanvasTemplate", DummyCanvasTemplate);
        v("GDPRTemplate", GDPRTemplate);
        v("LoadAdOnStart", LoadAdOnStart);
    }
};

}  // namespace Vornay
