#pragma once
// A dedicated source taken out of the shared set (GetCustomSource) until it is released.

#include "game/Modules/AudioController/AudioCase.h"

namespace Vornay {

class AudioCaseCustom : public AudioCase {
public:
    AudioCaseCustom(engine::AudioSource* source, AudioType type, bool autoRelease)
        : AudioCase(source, type), autoRelease(autoRelease) {}

    // ReleaseStreams may take the source back.
    bool autoRelease = false;

    void Play() override;
    void Play(engine::AudioClip* clip);
    void ReleaseCustomSource(float fadeTime = 0.0f);
    void SetSourceTypeDefaultSettings(AudioType sourceType);
};

}  // namespace Vornay
