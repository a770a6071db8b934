/*
 * Adds a clip check to playback and forwards release and reset requests to AudioController.
 */
#include "game/Modules/AudioController/AudioCaseCustom.h"

#include "engine/core/Debug.h"
#include "game/Modules/AudioController/AudioController.h"

namespace Vornay {

void AudioCaseCustom::Play() {
    auto* s = source.Get();
    if (!s) return;
    if (!s->clip()) {
        engine::Debug::LogError("Audio clip is null");
        return;
    }
    s->Play();
}

void AudioCaseCustom::Play(engine::AudioClip* clip) {
    // The clip is set first because the Play below logs an error and gives up without one.
    if (auto* s = source.Get()) s->SetClip(clip);
    Play();
}

void AudioCaseCustom::ReleaseCustomSource(float fadeTime) {
    // The case must be owned by a shared_ptr, as shared_from_this requires.
    AudioController::ReleaseCustomSource(std::static_pointer_cast<AudioCaseCustom>(shared_from_this()), fadeTime);
}

void AudioCaseCustom::SetSourceTypeDefaultSettings(AudioType sourceType) {
    AudioController::SetSourceDefaultSettings(source.Get(), sourceType);
}

}  // namespace Vornay
