#pragma once
// An animation as the game sees it: a length, whether it loops, and the events it fires. No
// poses are kept; the drawing front end may pose models by clip name and time.
// Asset file: {"$type": "AnimationClip", "length": 1.2, "loop": false, "events": [{"time": 0.5,
// "functionName": "OnHitCallback"}]}.

#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/assets/Asset.h"

namespace engine {

class AnimationClip : public Asset {
public:
    AnimationClip() = default;
    // Owned by the run-time assets.
    static AnimationClip* Create(float length, bool loop = false);

    // Seconds.
    [[nodiscard]] float length() const { return length_; }
    void SetLength(float seconds) { length_ = seconds; }
    [[nodiscard]] bool isLooping() const { return loop_; }
    void SetLooping(bool loop) { loop_ = loop; }
    // Sorted by time.
    [[nodiscard]] const std::vector<AnimationEvent>& events() const { return events_; }
    void AddEvent(const AnimationEvent& event);
    void SetEvents(std::vector<AnimationEvent> events);

    template <class V>
    void Fields(V& v) {
        v("length", length_);
        v("loop", loop_);
        v("events", events_);
    }
    void OnLoaded() override;

private:
    float length_ = 1.0f;
    bool loop_ = false;
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
