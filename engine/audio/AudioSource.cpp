/*
 * Simulates playback as positions and states, and writes what happens to AudioMixerLog. Starting a
 * clip or a one-shot puts the source on AudioStep's list; before each Update, AudioStep advances
 * the listed sources and then drops those that have no sound and are not paused. The main clip
 * moves between stopped, delayed and playing, while one-shots run beside it as separate voices.
 * The tracked_ flag keeps a source from being listed twice.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Registration.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

ENGINE_COMPONENT(AudioSource);

namespace {
// Float frame steps add up a hair short of round lengths; this keeps a 1 s clip from lasting a frame more.
constexpr double kEndTolerance = 1e-6;

float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }
}  // namespace

// Advances the sources that have something to play, once per frame before Update, on real time.
class AudioStep final : public EngineSystem {
public:
    static AudioStep& Get() {
        static AudioStep step;
        return step;
    }

    void Track(AudioSource* source) { sources_.emplace_back(source); }

    void OnPreUpdate() override {
        // Returning before any source advances holds positions and start delays alike, and keeps
        // the list as it is.
        if (AudioListener::pause()) return;
        const float dt = Time::unscaledDeltaTime();
        // Sources that start playing during the walk join at the end and advance from the next
        // frame on; nothing leaves the list before the walk is over.
        const std::size_t count = sources_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (AudioSource* s = sources_[i].Get()) s->Advance(dt);
        }
        // Paused sources stay listed so that UnPause needs no new Track call. Clearing tracked_ on
        // removal lets a later start list the source again.
        std::erase_if(sources_, [](const Ref<AudioSource>& ref) {
            AudioSource* s = ref.Get();
            if (s && (s->HasSound() || s->paused_)) return false;
            if (s) s->tracked_ = false;
            return true;
        });
    }

    void OnReset() override { sources_.clear(); }

private:
    AudioStep() { Engine::Get().RegisterSystem(this); }
    std::vector<Ref<AudioSource>> sources_;
};

namespace {
// Calling Get during static initialization registers the system without waiting for the first
// source to play.
[[maybe_unused]] const bool audioStepRegistered = (AudioStep::Get(), true);
}  // namespace

// Setting the same clip again leaves playback alone. On a real change, the stop is recorded before
// clip_ is replaced, so the entry names the old clip; one-shot voices keep running.
void AudioSource::SetClip(AudioClip* clip) {
    if (clip == clip_.Get()) return;
    if (state_ != State::Stopped) {
        Record(AudioMixerLog::Kind::Stop, clip_.Get(), volume_);
        state_ = State::Stopped;
    }
    position_ = 0.0;
    clip_ = clip;
}

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(Finite(volume, 0.0f), 0.0f, 1.0f); }
void AudioSource::SetPitch(float pitch) { pitch_ = std::clamp(Finite(pitch, 1.0f), -3.0f, 3.0f); }
void AudioSource::SetSpatialBlend(float blend) { spatialBlend_ = std::clamp(Finite(blend, 0.0f), 0.0f, 1.0f); }
void AudioSource::SetPriority(int priority) { priority_ = std::clamp(priority, 0, 256); }
void AudioSource::SetMinDistance(float distance) { minDistance_ = std::max(Finite(distance, 1.0f), 0.0f); }
// The minimum distance is the floor here, so it has to be set first.
void AudioSource::SetMaxDistance(float distance) { maxDistance_ = std::max(Finite(distance, 500.0f), minDistance_); }

void AudioSource::SetTime(float seconds) {
    const AudioClip* clip = clip_.Get();
    if (!clip) return;
    position_ = std::clamp(static_cast<double>(Finite(seconds, 0.0f)), 0.0, static_cast<double>(clip->length()));
}

bool AudioSource::isPlaying() const { return !paused_ && HasSound(); }

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Debug::LogWarning(std::string("Can not play a disabled audio source (") + what + " on '" +
                      (gameObject() ? gameObject()->name() : std::string()) + "')");
    return false;
}

// A start while already playing or delayed goes back to the beginning, but a stopped source keeps
// its position, so SetTime before Play takes effect. A delayed start is not logged here; Advance
// records it once the delay runs out.
void AudioSource::Start(float delay) {
    if (!clip_ || !CanPlay("Play")) return;
    if (state_ != State::Stopped) position_ = 0.0;
    paused_ = false;
    startFrame_ = Time::frameCount();
    delay_ = delay;
    if (delay > 0.0f) {
        state_ = State::Delayed;
    } else {
        state_ = State::Playing;
        Record(AudioMixerLog::Kind::Play, clip_.Get(), volume_);
    }
    Track();
}

void AudioSource::Play() { Start(0.0f); }

void AudioSource::PlayDelayed(float delay) { Start(std::max(Finite(delay, 0.0f), 0.0f)); }

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
    if (!clip) {
        Debug::LogWarning("PlayOneShot was called with a null AudioClip.");
        return;
    }
    if (!CanPlay("PlayOneShot")) return;
    // A voice does not touch state_ or position_, so one-shots can overlap each other and the main
    // clip. The scaled volume goes only into the log entry.
    voices_.push_back({clip, 0.0, Time::frameCount()});
    Record(AudioMixerLog::Kind::OneShot, clip, volume_ * std::max(Finite(volumeScale, 1.0f), 0.0f));
    Track();
}

void AudioSource::Stop() {
    // Stopping an idle source writes no entry.
    if (!HasSound() && !paused_) return;
    Record(AudioMixerLog::Kind::Stop, clip_.Get(), volume_);
    state_ = State::Stopped;
    paused_ = false;
    position_ = 0.0;
    delay_ = 0.0;
    voices_.clear();
}

void AudioSource::Pause() {
    if (paused_ || !HasSound()) return;
    paused_ = true;
    Record(AudioMixerLog::Kind::Pause, clip_.Get(), volume_);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    Record(AudioMixerLog::Kind::UnPause, clip_.Get(), volume_);
}

// Passes values read from content through the setters, so they obey the same ranges as run-time
// changes. Minimum comes before maximum: 10 and 5 in content end up as 10 and 10.
void AudioSource::OnAfterFieldsRead() {
    SetVolume(volume_);
    SetPitch(pitch_);
    SetSpatialBlend(spatialBlend_);
    SetPriority(priority_);
    SetMinDistance(minDistance_);
    SetMaxDistance(maxDistance_);
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

// Moves the main clip and the voices on by one frame's real time. Written as a negated comparison,
// the test also turns away a NaN step.
void AudioSource::Advance(float seconds) {
    if (paused_ || !(seconds > 0.0f)) return;
    const int frame = Time::frameCount();
    // The sign of the pitch is dropped, so a negative pitch moves forward at the same rate; a
    // pitch of 0 holds the position still.
    const double speed = std::abs(static_cast<double>(pitch_));
    // A clip started in this same frame waits for the next one, so it is not charged for time that
    // passed before it began.
    if (state_ != State::Stopped && startFrame_ != frame) {
        double playSeconds = seconds;
        if (state_ == State::Delayed) {
            delay_ -= seconds;
            if (delay_ > kEndTolerance) {
                playSeconds = 0.0;
            } else {
                // The part of the step beyond the delay is played at once: with 0.25 s left and a
                // 0.5 s step, delay_ becomes -0.25 and the clip gets 0.25 s. Pitch scales that
                // playing time, not the delay.
                playSeconds = -std::min(delay_, 0.0);
                delay_ = 0.0;
                state_ = State::Playing;
                Record(AudioMixerLog::Kind::Play, clip_.Get(), volume_);
            }
        }
        if (state_ == State::Playing) {
            position_ += playSeconds * speed;
            // A clip unloaded under the source ends its playback.
            const AudioClip* clip = clip_.Get();
            const double length = clip ? clip->length() : 0.0;
            if (position_ + kEndTolerance >= length) {
                if (loop_ && length > 0.0) {
                    // Keeps the overshoot so loops do not drift: in a 1 s clip, 1.25 wraps to
                    // 0.25.
                    position_ = std::fmod(position_, length);
                    // The end test accepts positions a hair short of the length, which fmod
                    // returns unchanged; those restart at 0.
                    if (position_ + kEndTolerance >= length) position_ = 0.0;
                } else {
                    // Running out naturally writes no Stop entry; only Stop and a clip change do.
                    state_ = State::Stopped;
                    position_ = 0.0;
                }
            }
        }
    }
    // Voices follow the source's current pitch and never loop. One is dropped when it reaches its
    // end or its clip is gone, but not in the frame it started.
    std::erase_if(voices_, [&](Voice& v) {
        if (v.startFrame == frame) return false;
        const AudioClip* clip = v.clip.Get();
        v.position += seconds * speed;
        return !clip || v.position + kEndTolerance >= clip->length();
    });
}

void AudioSource::Track() {
    if (tracked_) return;
    tracked_ = true;
    AudioStep::Get().Track(this);
}

void AudioSource::Record(AudioMixerLog::Kind kind, const AudioClip* clip, float volume) const {
    AudioMixerLog::Entry e;
    e.kind = kind;
    e.clip = clip ? clip->name() : std::string();
    e.volume = volume;
    e.pitch = pitch_;
    e.loop = loop_;
    // A source that is no longer alive is logged by name only, with the reference left empty.
    if (IsAlive()) e.source = const_cast<AudioSource*>(this);
    e.sourceName = gameObject() ? gameObject()->name() : std::string();
    e.time = Time::unscaledTime();
    AudioMixerLog::Record(std::move(e));
}

}  // namespace engine
