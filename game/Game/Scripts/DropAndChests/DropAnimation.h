#pragma once
// How a dropped object flies to its landing point.

#include "engine/math/AnimationCurve.h"
#include "game/Game/Scripts/DropAndChests/DropableItemType.h"

namespace Vornay {

struct DropAnimation {
    DropFallingStyle fallStyle = DropFallingStyle::Default;
    engine::AnimationCurve fallAnimationCurve;   // horizontal progress
    engine::AnimationCurve fallYAnimationCurve;  // height
    float fallTime = 0.5f;                       // seconds
    float offsetY = 0.0f;                        // start height
    float radius = 1.0f;                         // landing radius

    template <class V>
    void Fields(V& v) {
        v("fallStyle", fallStyle);
        v("fallAnimationCurve", fallAnimationCurve);
        v("fallYAnimationCurve", fallYAnimationCurve);
        v("fallTime", fallTime);
        v("offsetY", offsetY);
        v("radius", radius);
    }
};

}  // namespace Vornay
