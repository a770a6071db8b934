#pragma once
// The legacy animation player: plays one clip at a time by name; a clip that does not loop stops
// by itself at its end. Clip events are not fired by this player.

#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Behaviour.h"

namespace engine {

class Animation : public Behaviour {
public:
    // The default clip.
    [[nodiscard]] AnimationClip* clip() const { return clip_; }
    void SetClip(AnimationClip* clip) { clip_ = clip; }
    [[nodiscard]] const std::vector<AnimationClip*>& clips() const { return clips_; }
    void AddClip(AnimationClip* clip);
    [[nodiscard]] bool playAutomatically() const { return playAutomatically_; }
    void SetPlayAutomatically(bool value) { playAutomatically_ = value; }

    // Plays the default clip from its start; false without one.
    bool Play();
    // Plays the clip of that name (the default clip or one of `clips`); false when there is none.
    bool Play(std::string_view clipName);
    void Stop();
    [[nodiscard]] bool isPlaying() const { return playing_ != nullptr; }
    [[nodiscard]] bool IsPlaying(std::string_view clipName) const;
    // Seconds into the playing clip.
    [[nodiscard]] float time() const { return time_; }

    void Step(float deltaTime);

    template <class V>
    void Fields(V& v) {
        v("clip", clip_);
        v("clips", clips_);
        v("playAutomatically", playAutomatically_);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool Start(AnimationClip* clip);

    AnimationClip* clip_ = nullptr;
    std::vector<AnimationClip*> clips_;
    bool playAutomatically_ = true;
    AnimationClip* playing_ = nullptr;
    float time_ = 0.0f;
};

}  // namespace engine
