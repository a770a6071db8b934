#pragma once
// One test of a transition on a parameter.

#include <string>

#include "engine/animation/AnimatorConditionMode.h"

namespace engine {

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
    // Index into the controller's parameters, set when the controller is loaded.
    int parameterIndex = -1;

    template <class V>
    void Fields(V& v) {
        v("mode", mode);
        v("parameter", parameter);
        v("threshold", threshold);
    }
};

}  // namespace engine
