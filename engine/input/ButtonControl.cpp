/*
 * Turns incoming values into a held state and per-frame press and release flags. The flags add up
 * until BeginFrame clears them, while the value carries over.
 */
#include "engine/input/ButtonControl.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ButtonControl::ApplyValue(Vector2 value) {
    // NaN must be caught first, since clamp would pass it on.
    const float v = std::isfinite(value.x) ? std::clamp(value.x, 0.0f, 1.0f) : 0.0f;
    const bool was = isPressed();
    value_ = v;
    const bool now = isPressed();
    // Going from 0.2 to 0.7 crosses the 0.5 press point and sets this; 0.7 to 0.9 doesn't.
    if (!was && now) pressedThisFrame_ = true;
    if (was && !now) releasedThisFrame_ = true;
}

void ButtonControl::BeginFrame() {
    pressedThisFrame_ = false;
    releasedThisFrame_ = false;
}

void ButtonControl::SetDerived(bool pressed, bool pressedThisFrame, bool releasedThisFrame) {
    value_ = pressed ? 1.0f : 0.0f;
    pressedThisFrame_ = pressedThisFrame;
    releasedThisFrame_ = releasedThisFrame;
}

}  // namespace engine
