/*
 * Builds clips at run time and re-sorts a clip's events by time whenever one is added or the list
 * is replaced.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/assets/Registration.h"
#include "engine/render/RuntimeAssets.h"

namespace engine {

ENGINE_ASSET(AnimationClip);

AnimationClip* AnimationClip::Create(float length, bool loop) {
    auto* clip = RuntimeAssets::Track(new AnimationClip());
    clip->length_ = length;
    clip->loop_ = loop;
    return clip;
}

void AnimationClip::AddEvent(const AnimationEvent& event) {
    events_.push_back(event);
    OnLoaded();
}

void AnimationClip::SetEvents(std::vector<AnimationEvent> events) {
    events_ = std::move(events);
    OnLoaded();
}

void AnimationClip::OnLoaded() {
    // The sort is stable, so events with equal times keep the order they were added in, and the
    // animator fires them in that order.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

}  // namespace engine
