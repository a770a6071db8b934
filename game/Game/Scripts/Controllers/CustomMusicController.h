#pragma once
// The game's single music source, with a faded switch between the menu and game clips.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "game/Modules/AudioController/AudioCaseCustom.h"
#include "game/Modules/Tween/TweenCase.h"

namespace Vornay {

class CustomMusicController {
public:
    static void Initialise(engine::AudioClip* defaultMusic);
    static void PlayMusic(engine::AudioClip* audioClip);
    // Fades out, switches the clip and fades back in, each over fadeInTime; nothing when that clip
    // already plays.
    static void ToggleMusic(engine::AudioClip* audioClip, float fadeInTime);

    [[nodiscard]] static engine::AudioSource* Source();
    static void Reset();

private:
    static inline std::shared_ptr<AudioCaseCustom> musicAudioCase;
    static inline std::shared_ptr<TweenCase> fadeTweenCase;
    static const bool resetHookRegistered;
};

}  // namespace Vornay
