#pragma once
// An authored state machine asset: parameters and layers of states with clips and transitions.
// {"$type": "AnimatorController", "parameters": [{"name": "Attack", "type": "Trigger"}],
//  "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [{"name": "Idle",
//  "motion": "animation/clips/idle", "transitions": [...]}], "anyStateTransitions": []}]}
// Loading checks every state and parameter name and resolves them to indices.

#include <string_view>
#include <vector>

#include "engine/animation/AnimatorControllerLayer.h"
#include "engine/animation/AnimatorControllerParameter.h"
#include "engine/animation/RuntimeAnimatorController.h"

namespace engine {

class AnimatorController : public RuntimeAnimatorController {
public:
    AnimatorController() = default;

    [[nodiscard]] const AnimatorController* stateMachines() const override { return this; }
    [[nodiscard]] AnimationClip* Resolve(AnimationClip* original) const override { return original; }

    [[nodiscard]] const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
    [[nodiscard]] const std::vector<AnimatorControllerLayer>& layers() const { return layers_; }
    // -1 when absent.
    [[nodiscard]] int FindParameter(int nameHash) const;
    [[nodiscard]] int FindLayer(std::string_view name) const;
    // By short name hash or full path hash ("Layer.State"); -1 when absent.
    [[nodiscard]] int FindState(int layer, int hash) const;

    // Builds a controller in code (tests, tools): the same checks as loading. Throws ContentError.
    void Set(std::vector<AnimatorControllerParameter> parameters, std::vector<AnimatorControllerLayer> layers);

    template <class V>
    void Fields(V& v) {
        v("parameters", parameters_);
        v("layers", layers_);
    }
    void OnLoaded() override;

private:
    std::vector<AnimatorControllerParameter> parameters_;
    std::vector<AnimatorControllerLayer> layers_;
};

}  // namespace engine
