#pragma once
// Small pieces the enemy states share: guarded speed ratios and turning toward the player.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Vornay::EnemyStateHelpers {

// Unit direction, or zero when the vector is 1e-5 long or shorter.
inline engine::Vector3 DirectionOrZero(const engine::Vector3& v) {
    return v.magnitude() > 1e-5f ? v.normalized() : engine::Vector3::zero;
}

// The same along the ground plane.
inline engine::Vector3 FlatDirectionOrZero(engine::Vector3 v) {
    v.y = 0.0f;
    return DirectionOrZero(v);
}

// a ÷ b, 0 for a zero divisor (an agent standing with speed 0).
inline float Ratio(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

// One step of turning toward the look rotation along `direction`, weight clamped to 1.
inline engine::Quaternion TurnToward(const engine::Quaternion& current, const engine::Vector3& direction, float weight) {
    return engine::Quaternion::Lerp(current, engine::Quaternion::LookRotation(direction), weight);
}

}  // namespace Vornay::EnemyStateHelpers
