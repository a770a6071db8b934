/*
 * Compares math values with a tolerance and returns GoogleTest assertion results, so that
 * EXPECT_TRUE prints the actual and expected values on failure. Vectors and colours are compared
 * per component, rotations by the angle between them, and Euler triples per axis with wrap-around.
 * The functions are inline because several test files include this header.
 */
#pragma once
// Tolerant comparisons for math types, with readable failure messages.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace mathtest {

// The tolerance applies to each axis separately, not to the length of the difference, so a
// diagonal error may be somewhat longer than the tolerance.
inline ::testing::AssertionResult Near(const engine::Vector3& actual, const engine::Vector3& expected,
                                       float tolerance = 1e-4f) {
    const engine::Vector3 d = actual - expected;
    if (engine::Mathf::Abs(d.x) <= tolerance && engine::Mathf::Abs(d.y) <= tolerance &&
        engine::Mathf::Abs(d.z) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    std::ostringstream os;
    os << actual << " is not within " << tolerance << " of " << expected;
    return ::testing::AssertionFailure() << os.str();
}

inline ::testing::AssertionResult Near(const engine::Vector2& actual, const engine::Vector2& expected,
                                       float tolerance = 1e-4f) {
    // Converts both sides to Vector3 and reuses the overload above, so a failure prints them in
    // Vector3 form.
    return Near(engine::Vector3{actual}, engine::Vector3{expected}, tolerance);
}

inline ::testing::AssertionResult Near(const engine::Color& actual, const engine::Color& expected,
                                       float tolerance = 1e-4f) {
    // Alpha has to match as well, and the channels are compared as they are, including values
    // outside 0 to 1.
    const engine::Color d = actual - expected;
    if (engine::Mathf::Abs(d.r) <= tolerance && engine::Mathf::Abs(d.g) <= tolerance &&
        engine::Mathf::Abs(d.b) <= tolerance && engine::Mathf::Abs(d.a) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    std::ostringstream os;
    os << actual << " is not within " << tolerance << " of " << expected;
    return ::testing::AssertionFailure() << os.str();
}

// Same rotation (q and -q count as the same), within `degrees`.
inline ::testing::AssertionResult SameRotation(const engine::Quaternion& actual, const engine::Quaternion& expected,
                                               float degrees = 0.01f) {
    // From the chord between the two (sign-aligned) unit quaternions, which stays precise for
    // small angles where acos of the dot product does not.
    const double sign = engine::Quaternion::Dot(actual, expected) < 0.0f ? -1.0 : 1.0;
    // Multiplying the expected side by the sign brings q and -q together; without it, equal
    // rotations of opposite sign would lie a chord of 2 apart.
    const double dx = actual.x - sign * expected.x, dy = actual.y - sign * expected.y;
    const double dz = actual.z - sign * expected.z, dw = actual.w - sign * expected.w;
    const double chord = std::sqrt(dx * dx + dy * dy + dz * dz + dw * dw);
    // Unit quaternions for rotations an angle A apart have a chord of 2 * sin(A / 4), which is
    // solved here for A. For 90 degrees the chord is about 0.765; half of it has an arcsine of
    // 22.5 degrees, and four times that is 90. The min keeps asin within its domain if the chord
    // exceeds 2.
    const double angle = 4.0 * std::asin(std::min(chord / 2.0, 1.0)) * 180.0 / 3.14159265358979323846;
    // A NaN angle fails this comparison and is reported as a failure.
    if (angle <= degrees) return ::testing::AssertionSuccess();
    std::ostringstream os;
    os << actual << " is " << angle << " degrees from " << expected;
    return ::testing::AssertionFailure() << os.str();
}

// Euler triples compared as angles (359.9999 is near 0).
inline ::testing::AssertionResult NearAngles(const engine::Vector3& actual, const engine::Vector3& expected,
                                             float tolerance = 1e-3f) {
    for (int i = 0; i < 3; ++i) {
        // The axes are compared one by one, so two different triples that describe the same
        // rotation do not match. SameRotation is the one to use for that.
        if (engine::Mathf::Abs(engine::Mathf::DeltaAngle(actual[i], expected[i])) > tolerance) {
            std::ostringstream os;
            os << actual << " is not within " << tolerance << " degrees of " << expected;
            return ::testing::AssertionFailure() << os.str();
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace mathtest
