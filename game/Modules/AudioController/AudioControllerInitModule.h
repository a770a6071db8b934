#pragma once
// The start-up module that creates the audio controller on the start-up object.

#include "game/Modules/AudioController/AudioSettings.h"
#include "game/Modules/Initialiser/InitModule.h"

namespace Vornay {

class AudioControllerInitModule : public InitModule {
public:
    AudioControllerInitModule() { moduleName = "Audio Controller"; }

    AudioSettings* audioSettings = nullptr;
    bool playRandomMusic = true;

    void CreateComponent(Initialiser* initialiser) override;

    template <class V>
    void Fields(V& v) {
        InitModule::Fields(v);
        v("audioSettings", audioSettings);
        v("playRandomMusic", playRandomMusic);
    }
};

}  // namespace Vornay
