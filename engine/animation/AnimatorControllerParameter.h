#pragma once
// One parameter of an animator controller and its starting value.

#include <string>

#include "engine/animation/AnimatorControllerParameterType.h"

namespace engine {

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
    // Animator::StringToHash(name), set when the controller is loaded.
    int nameHash = 0;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("type", type);
        v("defaultFloat", defaultFloat);
        v("defaultInt", defaultInt);
        v("defaultBool", defaultBool);
    }
};

}  // namespace engine
