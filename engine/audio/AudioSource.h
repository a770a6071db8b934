#pragma once
// Plays clips on a game object. Playback runs on real time (time scale does not slow it), stops
// when the clip's length has passed at the source's pitch unless it loops, and holds while the
// listener is paused. Every start and stop goes to the AudioMixerLog. Clips and groups are held by
// handle, so a source outlives assets that were unloaded under it.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerLog.h"
#include "engine/audio/AudioRolloffMode.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    [[nodiscard]] AudioClip* clip() const { return clip_.Get(); }
    // A different clip stops what the source is playing.
    void SetClip(AudioClip* clip);
    [[nodiscard]] float volume() const { return volume_; }
    void SetVolume(float volume);  // 0..1
    [[nodiscard]] float pitch() const { return pitch_; }
    void SetPitch(float pitch);  // -3..3; a negative pitch plays backwards at that speed
    [[nodiscard]] bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    [[nodiscard]] float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend);  // 0 = 2D, 1 = 3D
    [[nodiscard]] bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    [[nodiscard]] bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    [[nodiscard]] AudioMixerGroup* outputAudioMixerGroup() const { return outputAudioMixerGroup_.Get(); }
    void SetOutputAudioMixerGroup(AudioMixerGroup* group) { outputAudioMixerGroup_ = group; }
    [[nodiscard]] int priority() const { return priority_; }
    void SetPriority(int priority);  // 0 (highest) .. 256
    [[nodiscard]] float minDistance() const { return minDistance_; }
    void SetMinDistance(float distance);
    [[nodiscard]] float maxDistance() const { return maxDistance_; }
    void SetMaxDistance(float distance);
    [[nodiscard]] AudioRolloffMode rolloffMode() const { return rolloffMode_; }
    void SetRolloffMode(AudioRolloffMode mode) { rolloffMode_ = mode; }

    // Position in the clip, seconds; 0 when stopped.
    [[nodiscard]] float time() const { return static_cast<float>(position_); }
    // Seeks within the clip (clamped to its length); ignored without a clip.
    void SetTime(float seconds);
    // Playing, waiting on a delayed start, or sounding a one-shot; false while paused.
    [[nodiscard]] bool isPlaying() const;

    // Starts the clip from the current time (0 after a stop or the clip's end, the paused position
    // after Pause); restarts from 0 when it is already playing. Does nothing without a clip.
    void Play();
    // Starts after `delay` seconds of real time; isPlaying is true while it waits.
    void PlayDelayed(float delay);
    // Sounds the clip once over whatever plays, at volume x volumeScale; Stop ends it too.
    void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();

    template <class V>
    void Fields(V& v) {
        v("clip", clip_);
        v("volume", volume_);
        v("pitch", pitch_);
        v("loop", loop_);
        v("spatialBlend", spatialBlend_);
        v("mute", mute_);
        v("playOnAwake", playOnAwake_);
        v("outputAudioMixerGroup", outputAudioMixerGroup_);
        v("priority", priority_);
        v("minDistance", minDistance_);
        v("maxDistance", maxDistance_);
        v("rolloffMode", rolloffMode_);
    }

    void OnAfterFieldsRead() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioStep;
    enum class State { Stopped, Delayed, Playing };
    struct Voice {
        Ref<AudioClip> clip;
        double position;
        int startFrame;
    };

    // Moves playback on by `seconds` of real time (the audio step of the frame).
    void Advance(float seconds);
    void Start(float delay);
    void Record(AudioMixerLog::Kind kind, const AudioClip* clip, float volume) const;
    void Track();
    [[nodiscard]] bool HasSound() const { return state_ != State::Stopped || !voices_.empty(); }
    [[nodiscard]] bool CanPlay(const char* what) const;

    Ref<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    float spatialBlend_ = 0.0f;
    bool mute_ = false;
    bool playOnAwake_ = true;
    Ref<AudioMixerGroup> outputAudioMixerGroup_;
    int priority_ = 128;
    float minDistance_ = 1.0f;
    float maxDistance_ = 500.0f;
    AudioRolloffMode rolloffMode_ = AudioRolloffMode::Logarithmic;

    State state_ = State::Stopped;
    bool paused_ = false;
    double position_ = 0.0;
    double delay_ = 0.0;
    int startFrame_ = -1;  // playback starts counting on the frame after it was asked for
    std::vector<Voice> voices_;  // one-shots in flight
    bool tracked_ = false;       // in the audio step's list
};

}  // namespace engine
