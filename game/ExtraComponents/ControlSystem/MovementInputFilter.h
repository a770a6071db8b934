#pragma once
// The shared last step of keyboard and gamepad movement: store the vector and report the start of
// movement once it passes the threshold.

#include "engine/math/Vector3.h"
#include "game/Scripts/Utils/SimpleCallback.h"

namespace Vornay {

class MovementInputFilter {
public:
    static constexpr float NON_ZERO_THRESHOLD = 0.1f;

    // Clamps v to length 1 and applies it.
    static void Apply(engine::Vector3 v, engine::Vector3& movementInput, bool& isNonZero, SimpleEvent& activated) {
        if (v.sqrMagnitude() > 1.0f) v = v.normalized();
        movementInput = v;
        const bool nonZero = v.magnitude() > NON_ZERO_THRESHOLD;
        if (!isNonZero && nonZero) activated.Invoke();
        isNonZero = nonZero;
    }
};

}  // namespace Vornay
