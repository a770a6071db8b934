#pragma once
// One state of an animator layer: the clip it plays, its speed and its transitions.

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorStateTransition.h"

namespace engine {

struct AnimatorState {
    std::string name;
    // By path or inline; an inline clip takes the state's name. No clip: the state lasts one second.
    AnimationClip* motion = nullptr;
    float speed = 1.0f;
    // Multiplies the speed by a float parameter when active.
    bool speedParameterActive = false;
    std::string speedParameter;
    std::string tag;
    std::vector<AnimatorStateTransition> transitions;
    // Set when the controller is loaded.
    int nameHash = 0;
    int fullPathHash = 0;
    int tagHash = 0;
    int speedParameterIndex = -1;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("motion", motion);
        v("speed", speed);
        v("speedParameterActive", speedParameterActive);
        v("speedParameter", speedParameter);
        v("tag", tag);
        v("transitions", transitions);
    }
};

}  // namespace engine
