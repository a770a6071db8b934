/*
 * Tracks playback as a clip pointer and a time: playing_ is null while nothing plays, and a
 * successful Play goes through Start, which rewinds to zero. Awake joins the stepping list and
 * OnDestroy leaves it, while disabling only stops the clip.
 */
#include "engine/animation/Animation.h"

#include <algorithm>

#include "engine/animation/AnimationSystem.h"
#include "engine/assets/Registration.h"

namespace engine {

ENGINE_COMPONENT(Animation);

void Animation::Awake() { AnimationSystem::Add(this); }

void Animation::OnEnable() {
    if (playAutomatically_) Play();
}

void Animation::OnDisable() { Stop(); }

void Animation::OnDestroy() { AnimationSystem::Remove(this); }

void Animation::AddClip(AnimationClip* clip) {
    if (clip && std::find(clips_.begin(), clips_.end(), clip) == clips_.end()) clips_.push_back(clip);
}

bool Animation::Start(AnimationClip* clip) {
    // A null clip leaves whatever is already playing untouched.
    if (!clip) return false;
    playing_ = clip;
    time_ = 0.0f;
    return true;
}

bool Animation::Play() { return Start(clip_); }

bool Animation::Play(std::string_view clipName) {
    if (clip_ && clip_->name() == clipName) return Start(clip_);
    for (AnimationClip* c : clips_) {
        if (c && c->name() == clipName) return Start(c);
    }
    return false;
}

void Animation::Stop() {
    playing_ = nullptr;
    time_ = 0.0f;
}

bool Animation::IsPlaying(std::string_view clipName) const { return playing_ && playing_->name() == clipName; }

void Animation::Step(float deltaTime) {
    if (!playing_) return;
    time_ += deltaTime;
    // A looping clip's time_ is not wrapped: it keeps growing past the length.
    if (!playing_->isLooping() && time_ >= playing_->length()) Stop();
}

}  // namespace engine
