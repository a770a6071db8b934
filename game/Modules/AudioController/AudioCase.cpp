/*
 * Controls one audio source through a reference that is resolved on every call. OnComplete arms a
 * timed wait for the clip's length, Stop cancels that wait, and FadeOut can finish by calling
 * Stop.
 */
#include "game/Modules/AudioController/AudioCase.h"

#include "engine/core/Debug.h"
#include "game/Modules/AudioController/AudioController.h"
#include "game/Modules/Tween/Cases/AudioTweenCases.h"
#include "game/Modules/Tween/Tween.h"

namespace Vornay {

void AudioCase::Play() {
    if (auto* s = source.Get()) s->Play();
}

void AudioCase::Stop() {
    if (auto* s = source.Get()) s->Stop();
    if (endRoutine_) {
        Tween::StopCustomCoroutine(endRoutine_);
        endRoutine_ = {};
    }
}

void AudioCase::FadeOut(float value, float time, bool stop) {
    auto* s = source.Get();
    if (!s) return;
    auto fade = AudioTweenCases::DOVolume(s, value, time);
    if (!stop) return;
    // Held weakly, so a running fade does not prolong the life of a case its owner has dropped.
    std::weak_ptr<AudioCase> self = weak_from_this();
    auto onDone = [self] {
        if (auto c = self.lock()) c->Stop();
    };
    if (fade) {
        fade->OnComplete(onDone);
    } else {
        onDone();
    }
}

void AudioCase::FadeIn(float value, float time) {
    if (auto* s = source.Get()) AudioTweenCases::DOVolume(s, value, time);
}

std::shared_ptr<AudioCase> AudioCase::OnComplete(AudioCallback callback) {
    onAudioEnded = std::move(callback);
    // A new call replaces both the callback and the wait, which counts from this call and not from
    // Play.
    if (endRoutine_) Tween::StopCustomCoroutine(endRoutine_);
    const auto* s = source.Get();
    const float length = s && s->clip() ? s->clip()->length() : 0.0f;
    endRoutine_ = Tween::InvokeCoroutine(WaitForEnd(length));
    return shared_from_this();
}

engine::Routine AudioCase::WaitForEnd(float seconds) {
    // The routine keeps the case alive until it has called back.
    auto keep = shared_from_this();
    co_await engine::WaitForSeconds(seconds);
    // Cleared before the callback, so a Stop made inside it does not try to stop the routine it is
    // running in.
    endRoutine_ = {};
    if (onAudioEnded) onAudioEnded();
}

}  // namespace Vornay
