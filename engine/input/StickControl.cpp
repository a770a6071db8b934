/*
 * Stores a stick's clamped axes raw and applies the dead zone only on reading.
 */
#include "engine/input/StickControl.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vector2 StickControl::ReadValue() const {
    const float magnitude = value_.magnitude();
    if (magnitude < kDeadzoneMin) return Vector2::zero;
    // A magnitude of 0.525 gives (0.525 - 0.125) / 0.8 = 0.5, with the direction kept.
    const float adjusted = magnitude > kDeadzoneMax ? 1.0f : (magnitude - kDeadzoneMin) / (kDeadzoneMax - kDeadzoneMin);
    return value_ * (adjusted / magnitude);
}

void StickControl::ApplyValue(Vector2 value) {
    const auto axis = [](float v) { return std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f; };
    value_ = Vector2(axis(value.x), axis(value.y));
}

}  // namespace engine
