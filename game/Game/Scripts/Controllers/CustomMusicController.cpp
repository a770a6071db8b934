/*
 * Plays the music through one custom audio source that is kept for the whole run and given new
 * clips. Initialise must come first, since without the source PlayMusic and ToggleMusic do
 * nothing. ToggleMusic chains two tweens, and fadeTweenCase holds whichever is running so that the
 * next switch can stop it.
 */
#include "game/Game/Scripts/Controllers/CustomMusicController.h"

#include "engine/core/Engine.h"
#include "game/Modules/AudioController/AudioController.h"
#include "game/Modules/Tween/Tween.h"
#include "game/Modules/Tween/TweenExtensions.h"

namespace Vornay {

const bool CustomMusicController::resetHookRegistered = [] {
    engine::Engine::onReset().Add([] { CustomMusicController::Reset(); });
    return true;
}();

engine::AudioSource* CustomMusicController::Source() {
    return musicAudioCase ? musicAudioCase->source.Get() : nullptr;
}

void CustomMusicController::Initialise(engine::AudioClip* defaultMusic) {
    musicAudioCase = AudioController::GetCustomSource(true, AudioType::Music);
    if (!musicAudioCase) return;
    if (engine::AudioSource* source = Source()) source->SetClip(defaultMusic);
    musicAudioCase->Play();
}

void CustomMusicController::PlayMusic(engine::AudioClip* audioClip) {
    engine::AudioSource* source = Source();
    if (!source) return;
    source->SetClip(audioClip);
    musicAudioCase->Play();
}

void CustomMusicController::ToggleMusic(engine::AudioClip* audioClip, float fadeInTime) {
    engine::AudioSource* source = Source();
    if (!source) return;
    if (source->isPlaying() && source->clip() == audioClip) return;
    // Two fades at once would both write the volume. The new one starts from the volume reached so
    // far, which avoids a jump.
    TweenExtensions::KillActive(fadeTweenCase);
    const float from = source->volume();
    fadeTweenCase = Tween::DoFloat(from, 0.0f, fadeInTime, [](float value) {
        // The source is fetched again on each step because Reset may have dropped it during the
        // fade.
        if (engine::AudioSource* s = Source()) s->SetVolume(value);
    });
    fadeTweenCase->OnComplete([audioClip, fadeInTime] {
        engine::AudioSource* s = Source();
        if (!s) return;
        // The clip changes at volume 0, between the fades; with a fadeInTime of 0.5 the whole
        // switch takes one second.
        s->SetClip(audioClip);
        musicAudioCase->Play();
        fadeTweenCase = Tween::DoFloat(0.0f, 1.0f, fadeInTime, [](float value) {
            // The volume setting is read on every step, so a change during the fade-in takes
            // effect at once.
            if (engine::AudioSource* s2 = Source()) s2->SetVolume(AudioController::GetVolume() * value);
        });
    });
}

void CustomMusicController::Reset() {
    musicAudioCase.reset();
    fadeTweenCase.reset();
}

}  // namespace Vornay
