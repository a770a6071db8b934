/*
 * Combines four button states into one direction vector; opposite buttons cancel out.
 */
#include "engine/input/DpadControl.h"

namespace engine {

Vector2 DpadControl::ReadValue() const {
    const auto on = [](const ButtonControl& b) { return b.isPressed() ? 1.0f : 0.0f; };
    Vector2 v(on(right_) - on(left_), on(up_) - on(down_));
    // Up and right give (1, 1), scaled to about (0.71, 0.71).
    if (v.sqrMagnitude() > 1.0f) v.Normalize();
    return v;
}

}  // namespace engine
