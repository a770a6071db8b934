/*
 * Places a table of swapped clips, keyed by the original clip's name, in front of another
 * controller. The state machines always come from the base controller; only the clip lookup in
 * Resolve differs. OriginalClips lists the authored clips, and Get, Set, GetOverrides and
 * overridesCount all work from that list.
 */
#include "engine/animation/AnimatorOverrideController.h"

#include <algorithm>

#include "engine/animation/AnimatorController.h"
#include "engine/assets/Registration.h"
#include "engine/core/Debug.h"
#include "engine/render/RuntimeAssets.h"

namespace engine {

ENGINE_ASSET(AnimatorOverrideController);

AnimatorOverrideController* AnimatorOverrideController::Create(RuntimeAnimatorController* controller) {
    auto* oc = RuntimeAssets::Track(new AnimatorOverrideController());
    oc->base_ = controller;
    if (controller) oc->SetName(controller->name());
    return oc;
}

const AnimatorController* AnimatorOverrideController::stateMachines() const {
    // Asks the base rather than casting it, so an override controller can sit on top of another
    // one.
    const RuntimeAnimatorController* base = base_.Get();
    return base ? base->stateMachines() : nullptr;
}

AnimationClip* AnimatorOverrideController::Resolve(AnimationClip* original) const {
    if (!original) return nullptr;
    for (const Override& o : overrides_) {
        // An entry with a null clip is passed over, which is how setting null restores the base's
        // choice. This table wins over the base's: if both swap "Shot", the clip given here plays.
        if (o.clip && o.original == original->name()) return o.clip;
    }
    const RuntimeAnimatorController* base = base_.Get();
    return base ? base->Resolve(original) : original;
}

std::vector<AnimationClip*> AnimatorOverrideController::OriginalClips() const {
    std::vector<AnimationClip*> out;
    const AnimatorController* machines = stateMachines();
    if (!machines) return out;
    for (const auto& layer : machines->layers()) {
        for (const auto& state : layer.states) {
            // Repeats are dropped by pointer, so two different clips that share a name both stay,
            // in order of first use.
            if (state.motion && std::find(out.begin(), out.end(), state.motion) == out.end()) out.push_back(state.motion);
        }
    }
    return out;
}

AnimationClip* AnimatorOverrideController::Get(std::string_view originalClipName) const {
    for (AnimationClip* clip : OriginalClips()) {
        if (clip->name() == originalClipName) return Resolve(clip);
    }
    return nullptr;
}

void AnimatorOverrideController::Set(std::string_view originalClipName, AnimationClip* clip) {
    const auto originals = OriginalClips();
    const bool known = std::any_of(originals.begin(), originals.end(),
                                   [&](const AnimationClip* c) { return c->name() == originalClipName; });
    // Without a base controller the list is empty and every name is refused, so the base has to be
    // assigned before any swap.
    if (!known) {
        Debug::LogWarning("AnimatorOverrideController: the controller plays no clip named '" +
                          std::string(originalClipName) + "'");
        return;
    }
    for (Override& o : overrides_) {
        if (o.original == originalClipName) {
            // Updating in place avoids a second entry for the name, which Resolve would never
            // reach.
            o.clip = clip;
            return;
        }
    }
    overrides_.push_back({std::string(originalClipName), clip});
}

std::vector<std::pair<AnimationClip*, AnimationClip*>> AnimatorOverrideController::GetOverrides() const {
    std::vector<std::pair<AnimationClip*, AnimationClip*>> out;
    for (AnimationClip* clip : OriginalClips()) {
        // Stays null for a clip that only the base controller swaps, as just this table is read.
        AnimationClip* swapped = nullptr;
        for (const Override& o : overrides_) {
            if (o.original == clip->name()) swapped = o.clip;
        }
        out.emplace_back(clip, swapped);
    }
    return out;
}

// Counts the clips that can be swapped, not those that are: three clips with one swapped give 3.
int AnimatorOverrideController::overridesCount() const { return static_cast<int>(OriginalClips().size()); }

}  // namespace engine
