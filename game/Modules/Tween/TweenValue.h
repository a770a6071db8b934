#pragma once
// Unclamped interpolation of the value kinds that cases animate.

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Vornay {

class TweenValue {
public:
    static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
    // Whole-number properties (font sizes): the interpolated value truncated toward zero.
    static int Lerp(int a, int b, float t) {
        return static_cast<int>(static_cast<float>(a) + static_cast<float>(b - a) * t);
    }
    static engine::Vector2 Lerp(const engine::Vector2& a, const engine::Vector2& b, float t) {
        return engine::Vector2::LerpUnclamped(a, b, t);
    }
    static engine::Vector3 Lerp(const engine::Vector3& a, const engine::Vector3& b, float t) {
        return engine::Vector3::LerpUnclamped(a, b, t);
    }
    static engine::Color Lerp(const engine::Color& a, const engine::Color& b, float t) {
        return engine::Color::LerpUnclamped(a, b, t);
    }
    // Normalised linear interpolation along the shorter arc.
    static engine::Quaternion Lerp(const engine::Quaternion& a, const engine::Quaternion& b, float t) {
        return engine::Quaternion::LerpUnclamped(a, b, t);
    }
};

}  // namespace Vornay
