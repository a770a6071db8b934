#pragma once
// What an Animator plays: an authored controller, or an override controller that swaps some of
// another controller's clips.

#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

class AnimationClip;
class AnimatorController;

class RuntimeAnimatorController : public Asset {
public:
    // The authored state machines behind this controller (null when there are none).
    [[nodiscard]] virtual const AnimatorController* stateMachines() const = 0;
    // The clip played in place of an authored one.
    [[nodiscard]] virtual AnimationClip* Resolve(AnimationClip* original) const = 0;
    // Every clip the states play, after overrides, without repeats.
    [[nodiscard]] std::vector<AnimationClip*> animationClips() const;

protected:
    RuntimeAnimatorController() = default;
};

}  // namespace engine
