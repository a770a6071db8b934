#pragma once
// A way out of a state (or out of any state): taken when all its conditions hold and, with an
// exit time, when the state's normalised time passes it (each loop for exit times below 1).

#include <string>
#include <vector>

#include "engine/animation/AnimatorCondition.h"

namespace engine {

struct AnimatorStateTransition {
    // The state to go to; ignored when `isExit` (back to the layer's default state).
    std::string destinationState;
    bool isExit = false;
    bool hasExitTime = false;
    float exitTime = 0.75f;
    // Seconds with a fixed duration, else a fraction of the source state's length.
    bool hasFixedDuration = true;
    float duration = 0.25f;
    // Normalised time the destination starts at.
    float offset = 0.0f;
    // Any-state transitions only: may restart the state already playing.
    bool canTransitionToSelf = true;
    std::vector<AnimatorCondition> conditions;
    // Index of the destination state in its layer, set when the controller is loaded.
    int destinationIndex = -1;

    template <class V>
    void Fields(V& v) {
        v("destinationState", destinationState);
        v("isExit", isExit);
        v("hasExitTime", hasExitTime);
        v("exitTime", exitTime);
        v("hasFixedDuration", hasFixedDuration);
        v("duration", duration);
        v("offset", offset);
        v("canTransitionToSelf", canTransitionToSelf);
        v("conditions", conditions);
    }
};

}  // namespace engine
