#pragma once
// A prepared source handed to the caller to play, stop and fade (music controllers, loops).

#include <functional>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/Modules/AudioController/AudioType.h"

namespace Vornay {

using AudioCallback = std::function<void()>;

class AudioCase : public std::enable_shared_from_this<AudioCase> {
public:
    AudioCase(engine::AudioSource* source, AudioType type) : source(source), type(type) {}
    virtual ~AudioCase() = default;

    engine::Ref<engine::AudioSource> source;
    AudioType type;
    AudioCallback onAudioEnded;

    virtual void Play();
    // Stops the source and the end wait.
    void Stop();
    void FadeOut(float value, float time, bool stop);
    void FadeIn(float value, float time);
    // Calls back once the clip's length has passed in game time.
    std::shared_ptr<AudioCase> OnComplete(AudioCallback callback);

private:
    engine::Routine WaitForEnd(float seconds);

    engine::Coroutine endRoutine_;
};

}  // namespace Vornay
