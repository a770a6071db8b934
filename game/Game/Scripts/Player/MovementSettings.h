#pragma once
// How a character model moves and turns; every model holds one set without and one with a target.

#include "game/Scripts/Utils/DuoFloat.h"

namespace Vornay {

struct MovementSettings {
    float RotationSpeed = 0.0f;  // per-frame turn weight is frame time × this
    float MoveSpeed = 0.0f;      // world units per second at full stick
    float Acceleration = 0.0f;   // speed change per second toward the wanted speed
    DuoFloat AnimationMultiplier;  // animation speed from standing to full speed

    template <class V>
    void Fields(V& v) {
        v("RotationSpeed", RotationSpeed);
        v("MoveSpeed", MoveSpeed);
        v("Acceleration", Acceleration);
        v("AnimationMultiplier", AnimationMultiplier);
    }
};

}  // namespace Vornay
