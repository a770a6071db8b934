#pragma once
// The start-up module of the player's settings: publishes the authored settings and loads the
// stored values. Runs before the modules that read them (audio).

#include "game/Modules/GameSettingsPrefs/PrefsSettings.h"
#include "game/Modules/Initialiser/InitModule.h"

namespace Vornay {

class PrefsInitModule : public InitModule {
public:
    PrefsInitModule() { moduleName = "Prefs Settings"; }

    PrefsSettings* prefsSettings = nullptr;

    void CreateComponent(Initialiser* initialiser) override;

    template <class V>
    void Fields(V& v) {
        InitModule::Fields(v);
        v("prefsSettings", prefsSettings);
    }
};

}  // namespace Vornay
