#pragma once
// One layer of an animator controller: its states, the state it starts in and the transitions
// that can leave any of its states.

#include <string>
#include <vector>

#include "engine/animation/AnimatorState.h"
#include "engine/animation/AnimatorStateTransition.h"

namespace engine {

struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 1.0f;
    // Name of the entry state; the first state when empty.
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;
    // Set when the controller is loaded.
    int defaultStateIndex = 0;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("defaultWeight", defaultWeight);
        v("defaultState", defaultState);
        v("states", states);
        v("anyStateTransitions", anyStateTransitions);
    }
};

}  // namespace engine
