/*
 * Lists the clips a controller really plays, passing each authored motion through the virtual
 * Resolve.
 */
#include "engine/animation/RuntimeAnimatorController.h"

#include <algorithm>

#include "engine/animation/AnimatorController.h"

namespace engine {

std::vector<AnimationClip*> RuntimeAnimatorController::animationClips() const {
    std::vector<AnimationClip*> out;
    const AnimatorController* machines = stateMachines();
    if (!machines) return out;
    for (const auto& layer : machines->layers()) {
        for (const auto& state : layer.states) {
            AnimationClip* clip = Resolve(state.motion);
            // Repeats are checked after resolving, so two clips swapped for the same one appear
            // once.
            if (clip && std::find(out.begin(), out.end(), clip) == out.end()) out.push_back(clip);
        }
    }
    return out;
}

}  // namespace engine
