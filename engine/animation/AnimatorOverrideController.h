#pragma once
// Plays another controller's state machines with some clips swapped, keyed by the replaced
// clip's name: `overrides["Shot"] = gunClip`. Asset file:
// {"$type": "AnimatorOverrideController", "runtimeAnimatorController": "animation/player",
//  "overrides": [{"original": "Shot", "clip": "animation/clips/minigun_shot"}]}

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/core/Ref.h"

namespace engine {

class AnimatorOverrideController : public RuntimeAnimatorController {
public:
    struct Override {
        std::string original;
        AnimationClip* clip = nullptr;
        template <class V>
        void Fields(V& v) {
            v("original", original);
            v("clip", clip);
        }
    };

    AnimatorOverrideController() = default;
    // Over `controller`, with no clip swapped yet; owned by the run-time assets.
    static AnimatorOverrideController* Create(RuntimeAnimatorController* controller);

    [[nodiscard]] RuntimeAnimatorController* runtimeAnimatorController() const { return base_.Get(); }
    void SetRuntimeAnimatorController(RuntimeAnimatorController* controller) { base_ = controller; }

    // The clip played for the controller's clip of that name (that clip itself when not swapped);
    // null when the controller has no clip of that name.
    [[nodiscard]] AnimationClip* Get(std::string_view originalClipName) const;
    // Swaps the clip of that name (null restores the controller's own). A name the controller does not
    // play logs a warning and changes nothing.
    void Set(std::string_view originalClipName, AnimationClip* clip);
    // Each original clip with its swap (null when not swapped).
    [[nodiscard]] std::vector<std::pair<AnimationClip*, AnimationClip*>> GetOverrides() const;
    [[nodiscard]] int overridesCount() const;

    [[nodiscard]] const AnimatorController* stateMachines() const override;
    [[nodiscard]] AnimationClip* Resolve(AnimationClip* original) const override;

    template <class V>
    void Fields(V& v) {
        v("runtimeAnimatorController", base_);
        v("overrides", overrides_);
    }

private:
    [[nodiscard]] std::vector<AnimationClip*> OriginalClips() const;

    Ref<RuntimeAnimatorController> base_;
    std::vector<Override> overrides_;
};

}  // namespace engine
