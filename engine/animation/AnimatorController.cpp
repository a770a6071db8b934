/*
 * Turns an authored controller into one that can be played by index and hash. Loading or Set
 * supplies the parameters and layers, and OnLoaded then derives everything else from them.
 * Parameter hashes come first, because speed parameters and conditions are looked up by hash. Each
 * layer then has its states checked and hashed before its transitions are resolved against them.
 * The first bad name throws a ContentError carrying the field's path, so whatever follows it stays
 * unresolved.
 */
#include "engine/animation/AnimatorController.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Registration.h"

namespace engine {

ENGINE_ASSET(AnimatorController);

namespace {

void ResolveTransition(AnimatorStateTransition& t, const AnimatorControllerLayer& layer,
                       const AnimatorController& controller, const std::string& file, const std::string& path) {
    // An exit transition needs no destination, so its destinationState is not checked and may stay
    // empty.
    if (!t.isExit) {
        // Cleared first so that an index left from an earlier resolve cannot pass the check below.
        t.destinationIndex = -1;
        for (std::size_t i = 0; i < layer.states.size(); ++i) {
            // The loop does not stop at a match: among states of the same name the last one wins.
            if (layer.states[i].name == t.destinationState) t.destinationIndex = static_cast<int>(i);
        }
        if (t.destinationIndex < 0) {
            throw ContentError(file, path + ".destinationState", "no state '" + t.destinationState + "' in the layer");
        }
    }
    for (std::size_t c = 0; c < t.conditions.size(); ++c) {
        AnimatorCondition& cond = t.conditions[c];
        cond.parameterIndex = controller.FindParameter(Animator::StringToHash(cond.parameter));
        if (cond.parameterIndex < 0) {
            throw ContentError(file, path + ".conditions[" + std::to_string(c) + "].parameter",
                               "no parameter '" + cond.parameter + "'");
        }
    }
}

}  // namespace

int AnimatorController::FindParameter(int nameHash) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        // Compares hashes that OnLoaded fills in, so a lookup by name works only after that step.
        if (parameters_[i].nameHash == nameHash) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindLayer(std::string_view name) const {
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        if (layers_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindState(int layer, int hash) const {
    // The range check lets a caller pass on a -1 from FindLayer and get -1 back.
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return -1;
    const auto& states = layers_[static_cast<std::size_t>(layer)].states;
    for (std::size_t i = 0; i < states.size(); ++i) {
        // State "Idle" in layer "Base Layer" is found by the hash of "Idle" or of "Base
        // Layer.Idle"; the first match is returned.
        if (states[i].nameHash == hash || states[i].fullPathHash == hash) return static_cast<int>(i);
    }
    return -1;
}

void AnimatorController::Set(std::vector<AnimatorControllerParameter> parameters,
                             std::vector<AnimatorControllerLayer> layers) {
    parameters_ = std::move(parameters);
    layers_ = std::move(layers);
    // The new data is already in place when the checks run, so a throw does not bring the old
    // contents back.
    OnLoaded();
}

void AnimatorController::OnLoaded() {
    const std::string file = assetPath().empty() ? name() : assetPath();
    for (auto& p : parameters_) p.nameHash = Animator::StringToHash(p.name);
    for (std::size_t li = 0; li < layers_.size(); ++li) {
        AnimatorControllerLayer& layer = layers_[li];
        const std::string lp = "layers[" + std::to_string(li) + "]";
        // Must come before the states are hashed, since the layer name is part of fullPathHash. An
        // unnamed third layer becomes "Layer 2".
        if (layer.name.empty()) layer.name = li == 0 ? "Base Layer" : "Layer " + std::to_string(li);
        if (layer.states.empty()) throw ContentError(file, lp + ".states", "a layer needs at least one state");
        // No default name selects state 0; otherwise -1 means "not found yet" and is rejected
        // after the loop if no state matched.
        layer.defaultStateIndex = layer.defaultState.empty() ? 0 : -1;
        for (std::size_t si = 0; si < layer.states.size(); ++si) {
            AnimatorState& s = layer.states[si];
            const std::string sp = lp + ".states[" + std::to_string(si) + "]";
            if (s.name.empty()) throw ContentError(file, sp + ".name", "a state needs a name");
            s.nameHash = Animator::StringToHash(s.name);
            s.fullPathHash = Animator::StringToHash(layer.name + "." + s.name);
            s.tagHash = Animator::StringToHash(s.tag);
            if (s.name == layer.defaultState) layer.defaultStateIndex = static_cast<int>(si);
            // Inline clips are known by their state's name (override controllers swap clips by name).
            if (s.motion && s.motion->assetPath().empty() && s.motion->name() == "AnimationClip") s.motion->SetName(s.name);
            s.speedParameterIndex = -1;
            if (s.speedParameterActive) {
                // Relies on the parameter hashes set at the top. A parameter that exists but is
                // not a Float is refused as well.
                s.speedParameterIndex = FindParameter(Animator::StringToHash(s.speedParameter));
                if (s.speedParameterIndex < 0 ||
                    parameters_[static_cast<std::size_t>(s.speedParameterIndex)].type != AnimatorControllerParameterType::Float) {
                    throw ContentError(file, sp + ".speedParameter", "no float parameter '" + s.speedParameter + "'");
                }
            }
        }
        if (layer.defaultStateIndex < 0) {
            throw ContentError(file, lp + ".defaultState", "no state '" + layer.defaultState + "' in the layer");
        }
        // By now each state of the layer is known to have a name, so an empty destinationState
        // cannot match one and is reported.
        for (std::size_t si = 0; si < layer.states.size(); ++si) {
            auto& transitions = layer.states[si].transitions;
            for (std::size_t ti = 0; ti < transitions.size(); ++ti) {
                ResolveTransition(transitions[ti], layer, *this, file,
                                  lp + ".states[" + std::to_string(si) + "].transitions[" + std::to_string(ti) + "]");
            }
        }
        for (std::size_t ti = 0; ti < layer.anyStateTransitions.size(); ++ti) {
            ResolveTransition(layer.anyStateTransitions[ti], layer, *this, file,
                              lp + ".anyStateTransitions[" + std::to_string(ti) + "]");
        }
    }
}

}  // namespace engine
