/*
 * Pins down the rotation conventions of the quaternion class: the order of the Euler turns, the
 * range angles read back in, and the results for zero or opposite inputs. Most tests build a
 * quaternion, then either turn a known vector with it or compare it with a second construction of
 * the same rotation. Two notions of sameness are in play: the SameRotation matcher accepts a
 * quaternion and its negation, while the equality operator tells them apart. Tables drive the
 * convention tests, and a grid of angles covers the ground between the hand-picked rows.
 */
#include <gtest/gtest.h>

#include "MathExpect.h"
#include "engine/math/Quaternion.h"

using engine::Quaternion;
using engine::Vector3;
using mathtest::Near;
using mathtest::NearAngles;
using mathtest::SameRotation;

namespace {

// A row says that the rotation built from these angles in degrees must carry input onto output.
struct TurnCase {
    Vector3 euler;
    Vector3 input;
    Vector3 output;
};

TEST(Quaternion, EulerTurnsAboutZThenXThenY) {
    const TurnCase cases[] = {
        {{90.0f, 0.0f, 0.0f}, Vector3::forward, Vector3::down},
        {{-90.0f, 0.0f, 0.0f}, Vector3::forward, Vector3::up},
        {{0.0f, 90.0f, 0.0f}, Vector3::forward, Vector3::right},
        {{0.0f, -90.0f, 0.0f}, Vector3::forward, Vector3::left},
        {{0.0f, 0.0f, 90.0f}, Vector3::right, Vector3::up},
        {{0.0f, 0.0f, 90.0f}, Vector3::up, Vector3::left},
        // The order shows once two angles are set: z, then x, then y.
        {{0.0f, 90.0f, 90.0f}, Vector3::up, Vector3::forward},
        {{90.0f, 0.0f, 90.0f}, Vector3::right, Vector3::forward},
        {{90.0f, 90.0f, 0.0f}, Vector3::forward, Vector3::down},
        {{90.0f, 90.0f, 0.0f}, Vector3::up, Vector3::right},
    };
    for (const auto& c : cases) {
        // For Euler (0, 90, 90), the z turn takes up to left and the y turn then takes left to
        // forward. Turning about y first would leave up alone and end at left, so this row fails
        // if the order changes.
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.output)) << "Euler" << c.euler << " * " << c.input;
    }
}

// Many triples describe one rotation, so readBack holds the one triple that eulerAngles has to
// choose for in.
struct EulerCase {
    Vector3 in;
    Vector3 readBack;
};

TEST(Quaternion, EulerAnglesReadBackInZeroTo360) {
    // Angles outside a turn wrap: -30 becomes 330, and 765 loses two turns to become 45. For x =
    // 120 the equivalent triple is 180 - 120 = 60 with half a turn added to y and z, giving (60,
    // 190, 200). At x = 90 only y - z matters, so y = 0, z = 30 reads back as y = 330; at x = 270
    // only y + z matters, so the same pair reads back as y = 30.
    const EulerCase cases[] = {
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {{10.0f, 20.0f, 30.0f}, {10.0f, 20.0f, 30.0f}},
        {{350.0f, 200.0f, 100.0f}, {350.0f, 200.0f, 100.0f}},
        {{80.0f, 359.0f, 1.0f}, {80.0f, 359.0f, 1.0f}},
        {{300.0f, 45.0f, 330.0f}, {300.0f, 45.0f, 330.0f}},
        {{0.0f, 90.0f, 0.0f}, {0.0f, 90.0f, 0.0f}},
        {{0.0f, 180.0f, 0.0f}, {0.0f, 180.0f, 0.0f}},
        {{-30.0f, 0.0f, 0.0f}, {330.0f, 0.0f, 0.0f}},
        {{0.0f, -90.0f, 0.0f}, {0.0f, 270.0f, 0.0f}},
        {{0.0f, 765.0f, 0.0f}, {0.0f, 45.0f, 0.0f}},
        {{0.0f, 0.0f, -45.0f}, {0.0f, 0.0f, 315.0f}},
        // x beyond 90 reads back as the equivalent triple with x in range.
        {{180.0f, 0.0f, 0.0f}, {0.0f, 180.0f, 180.0f}},
        {{120.0f, 10.0f, 20.0f}, {60.0f, 190.0f, 200.0f}},
        // Gimbal lock: z folds into y.
        {{90.0f, 30.0f, 0.0f}, {90.0f, 30.0f, 0.0f}},
        {{90.0f, 0.0f, 30.0f}, {90.0f, 330.0f, 0.0f}},
        {{270.0f, 0.0f, 30.0f}, {270.0f, 30.0f, 0.0f}},
        {{-90.0f, 45.0f, 45.0f}, {270.0f, 90.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        const Quaternion q = Quaternion::Euler(c.in);
        const Vector3 e = q.eulerAngles();
        EXPECT_TRUE(NearAngles(e, c.readBack)) << "Euler" << c.in;
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            // The bound is strict: a full turn has to come back as 0, never as 360.
            EXPECT_LT(e[i], 360.0f);
        }
        // The angles may differ from the input, but rebuilding from them must give the same
        // rotation.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q, 0.05f)) << "Euler" << c.in;
    }
}

TEST(Quaternion, EulerRoundTripsOverAGrid) {
    // Stopping at 85 keeps clear of the poles, where z folds into y and the input angles could not
    // be recovered. A negative x such as -85 reads back as 275, so NearAngles has to treat angles
    // a full turn apart as equal.
    for (float x = -85.0f; x <= 85.0f; x += 17.0f) {
        for (float y = 0.0f; y < 360.0f; y += 37.0f) {
            for (float z = 0.0f; z < 360.0f; z += 41.0f) {
                const Quaternion q = Quaternion::Euler(x, y, z);
                // An assertion ends the test at the first bad triple, so one broken formula does
                // not print hundreds of failures.
                ASSERT_TRUE(SameRotation(Quaternion::Euler(q.eulerAngles()), q, 0.01f)) << x << " " << y << " " << z;
                ASSERT_TRUE(NearAngles(q.eulerAngles(), {x, y, z}, 2e-3f)) << x << " " << y << " " << z;
            }
        }
    }
}

// The up vector is a hint that settles the roll; forward need not have unit length.
struct LookCase {
    Vector3 forward;
    Vector3 up;
    Vector3 euler;
};

TEST(Quaternion, LookRotationFacesTheDirection) {
    const LookCase cases[] = {
        {Vector3::forward, Vector3::up, {0.0f, 0.0f, 0.0f}},
        {Vector3::right, Vector3::up, {0.0f, 90.0f, 0.0f}},
        {Vector3::left, Vector3::up, {0.0f, 270.0f, 0.0f}},
        {Vector3::back, Vector3::up, {0.0f, 180.0f, 0.0f}},
        {{1.0f, 0.0f, 1.0f}, Vector3::up, {0.0f, 45.0f, 0.0f}},
        {Vector3::down, Vector3::up, {90.0f, 0.0f, 0.0f}},
        {Vector3::up, Vector3::up, {270.0f, 0.0f, 0.0f}},
        {Vector3::forward, Vector3::right, {0.0f, 0.0f, 270.0f}},
        {{0.0f, -1.0f, 1.0f}, Vector3::up, {45.0f, 0.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        // When forward is parallel to up, the hint cannot settle the roll, and the table expects
        // pure pitch: 90 for down and 270 for up. With right as the up hint, z is 270, since that
        // roll carries up onto right.
        EXPECT_TRUE(NearAngles(q.eulerAngles(), c.euler)) << "LookRotation" << c.forward << c.up;
        EXPECT_TRUE(Near(q * Vector3::forward, c.forward.normalized())) << "LookRotation" << c.forward;
    }
    // A zero vector has no direction to face, so the result is the identity.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
    // Up is kept as close as possible when it is not perpendicular.
    const Quaternion tilted = Quaternion::LookRotation({1.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.5f});
    // The hint (0, 1, 0.5) leans towards forward. The rotated up must lose that part, making the
    // dot product zero, yet still point upwards.
    EXPECT_NEAR(Vector3::Dot(tilted * Vector3::up, {1.0f, 0.0f, 1.0f}), 0.0f, 1e-5f);
    EXPECT_GT((tilted * Vector3::up).y, 0.0f);
}

TEST(Quaternion, FromToRotationMapsOneDirectionOntoAnother) {
    const Vector3 pairs[][2] = {
        {Vector3::forward, Vector3::right}, {Vector3::up, {1.0f, 1.0f, 1.0f}}, {Vector3::right, Vector3::left},
        {Vector3::up, Vector3::down},       {Vector3::forward, Vector3::forward * 3.0f},
    };
    for (const auto& p : pairs) {
        const Quaternion q = Quaternion::FromToRotation(p[0], p[1]);
        // For opposite directions the cross product is zero and many axes would serve, so only the
        // mapping is checked, not which axis was chosen. Lengths are ignored, as the forward * 3
        // pair shows.
        EXPECT_TRUE(Near(q * p[0].normalized(), p[1].normalized())) << p[0] << " -> " << p[1];
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero, Vector3::up), Quaternion::identity);
}

TEST(Quaternion, AngleAxisAndBack) {
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(90.0f, Vector3::up), Quaternion::Euler(0.0f, 90.0f, 0.0f)));
    // The axis is normalised inside, so its length of 5 does not change the 30 degree turn.
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(30.0f, Vector3::right * 5.0f), Quaternion::Euler(30.0f, 0.0f, 0.0f)));
    EXPECT_EQ(Quaternion::AngleAxis(45.0f, Vector3::zero), Quaternion::identity);

    float angle = 0.0f;
    Vector3 axis;
    Quaternion::AngleAxis(70.0f, Vector3{1.0f, 2.0f, 2.0f}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70.0f, 1e-3f);
    // (1, 2, 2) has length 3, so the unit axis read back is a third of it.
    EXPECT_TRUE(Near(axis, Vector3{1.0f, 2.0f, 2.0f} / 3.0f));
    // The variables still hold 70 degrees and the old axis, so both outputs must be overwritten. A
    // rotation by nothing has no axis of its own, and right is the agreed answer.
    Quaternion::identity.ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_TRUE(Near(axis, Vector3::right));
}

TEST(Quaternion, SlerpAndLerpFollowTheShorterArc) {
    const Quaternion a = Quaternion::identity;
    const Quaternion b = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0.0f, 45.0f, 0.0f)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0.0f, 22.5f, 0.0f)));
    // The clamped forms stop at the ends; the unclamped one below carries on to twice the angle,
    // 180 degrees.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0.0f, 180.0f, 0.0f)));
    // The halfway point is where a normalised linear blend and a slerp agree by symmetry. At 0.25
    // the blend would give a slightly different angle.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0.0f, 45.0f, 0.0f)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, -1.0f), a));

    // 10 and 350 degrees meet at 0, not at 180.
    const Quaternion p = Quaternion::Euler(0.0f, 10.0f, 0.0f);
    const Quaternion q = Quaternion::Euler(0.0f, 350.0f, 0.0f);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(p, q, 0.5f), Quaternion::identity));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(p, q, 0.5f), Quaternion::identity));
    // The same rotation given with the opposite sign.
    const Quaternion negated{-b.x, -b.y, -b.z, -b.w};
    // The dot product of a and negated is about -0.71. Unless one end is flipped first, the blend
    // would take the long way round.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negated, 0.5f), Quaternion::Euler(0.0f, 45.0f, 0.0f)));
}

TEST(Quaternion, RotateTowardsAndAngle) {
    const Quaternion from = Quaternion::identity;
    const Quaternion to = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 30.0f), Quaternion::Euler(0.0f, 30.0f, 0.0f)));
    // A step of 100 degrees exceeds the 90 that remain, so the turn stops at the target.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 100.0f), to));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0.0f, 10.0f, 0.0f), Quaternion::Euler(0.0f, 50.0f, 0.0f)), 40.0f,
                1e-2f);
    // The shorter way between 10 and 350 is 20 degrees, not 340.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0.0f, 10.0f, 0.0f), Quaternion::Euler(0.0f, 350.0f, 0.0f)), 20.0f,
                1e-2f);
    // Angle ignores the sign of the quaternion, unlike the equality operator.
    EXPECT_EQ(Quaternion::Angle(to, Quaternion{-to.x, -to.y, -to.z, -to.w}), 0.0f);
}

TEST(Quaternion, ProductsComposeAndInverseUndoes) {
    const Quaternion a = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    const Quaternion b = Quaternion::Euler(-40.0f, 75.0f, 5.0f);
    const Vector3 v{1.0f, -2.0f, 0.5f};
    // In a product the right operand turns the vector first, as with matrices.
    EXPECT_TRUE(Near((a * b) * v, a * (b * v)));
    EXPECT_TRUE(Near(Quaternion::Inverse(a) * (a * v), v));
    // The equality operator has a tolerance, so rounding in the product does not fail this.
    EXPECT_EQ(a * Quaternion::Inverse(a), Quaternion::identity);
    EXPECT_TRUE(Near(Quaternion::identity * v, v));
    const Quaternion scaled{a.x * 2.0f, a.y * 2.0f, a.z * 2.0f, a.w * 2.0f};
    EXPECT_TRUE(SameRotation(scaled.normalized(), a));
    // A zero quaternion cannot be scaled to unit length and becomes the identity.
    EXPECT_EQ(Quaternion::Normalize(Quaternion{0.0f, 0.0f, 0.0f, 0.0f}), Quaternion::identity);
}

TEST(Quaternion, EqualityComparesByDotLikeTheEngine) {
    const Quaternion q = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    EXPECT_EQ(q, Quaternion::AngleAxis(90.0f, Vector3::up));
    // The dot product is the cosine of half the angle between the two. For 0.01 degrees it differs
    // from 1 by about 4e-9, too little for a float to hold; for 1 degree it is about 0.99996,
    // which counts as different.
    EXPECT_EQ(q, Quaternion::Euler(0.0f, 90.01f, 0.0f));
    EXPECT_NE(q, Quaternion::Euler(0.0f, 91.0f, 0.0f));
    // Same rotation, opposite sign: unequal, as the engine's dot test has it.
    EXPECT_NE(q, (Quaternion{-q.x, -q.y, -q.z, -q.w}));
}

}  // namespace
