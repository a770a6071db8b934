/*
 * Covers the float and integer vector types: the handedness of the axes, tolerant equality,
 * geometric helpers, conversions, indexing and hashing. Most expected values are small enough to
 * work out by hand, often from 3-4-5 triangles. Vector equality is approximate, so checks that
 * need an exact value compare single components instead. Helpers that change their arguments, such
 * as the smoothing and basis-building ones, are run on local variables whose final values are then
 * inspected.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "MathExpect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

using engine::Mathf;
using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;
using engine::Vector3Int;
using engine::Vector4;
using mathtest::Near;

namespace {

// These are evaluated by the compiler, so the constants and the operators used here must stay
// constexpr.
static_assert(Vector3::up.y == 1.0f && Vector3::forward.z == 1.0f && Vector3::left.x == -1.0f);
static_assert(Vector2Int::right + Vector2Int::up == Vector2Int{1, 1});

TEST(Vector3, AxesAreLeftHandedYUpZForward) {
    // The cross product uses the usual component formula; the left-handedness comes from reading
    // +z as forward. The signed angles below agree: turning from forward to right about up is
    // positive.
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward));
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right));
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0f);
}

TEST(Vector3, EqualityIsApproximate) {
    // A difference of about 1e-6 counts as equal and one of 1e-4 does not, so the threshold lies
    // between them.
    EXPECT_EQ(Vector3(1.0f, 1.0f, 1.0f), Vector3(1.0f, 1.0f, 1.000001f));
    EXPECT_NE(Vector3(1.0f, 1.0f, 1.0f), Vector3(1.0f, 1.0f, 1.0001f));
    EXPECT_EQ(Vector2(0.0f, 0.0f), Vector2(0.000001f, -0.000001f));
    EXPECT_NE(Vector4(0.0f, 0.0f, 0.0f, 0.0f), Vector4(0.0f, 0.0f, 0.0f, 0.001f));
}

TEST(Vector3, NormalizeGivesZeroForTinyVectors) {
    EXPECT_EQ(Vector3(0.0f, 3.0f, 4.0f).magnitude(), 5.0f);
    EXPECT_TRUE(Near(Vector3(0.0f, 3.0f, 4.0f).normalized(), {0.0f, 0.6f, 0.8f}));
    // The component is compared on its own because vector equality would accept an unchanged 1e-6
    // as zero and hide a failure.
    EXPECT_EQ(Vector3(1e-6f, 0.0f, 0.0f).normalized().x, 0.0f);
    EXPECT_EQ(Vector2(0.0f, 1e-6f).normalized().y, 0.0f);
    Vector3 v{2.0f, 0.0f, 0.0f};
    // Normalize changes the vector in place, while normalized() above returns a new one.
    v.Normalize();
    EXPECT_EQ(v.x, 1.0f);
}

TEST(Vector3, AnglesBetweenDirections) {
    struct Case {
        Vector3 from;
        Vector3 to;
        float angle;
    };
    const Case cases[] = {
        {Vector3::right, Vector3::up, 90.0f},          {Vector3::right, Vector3::left, 180.0f},
        {Vector3::right, {1.0f, 1.0f, 0.0f}, 45.0f},   {Vector3::zero, Vector3::up, 0.0f},
        {{2.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, 0.0f},
    };
    // Lengths do not matter, and a zero vector, which has no direction, gives 0 rather than NaN.
    for (const auto& c : cases) EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f) << c.from << c.to;
}

TEST(Vector3, ProjectionAndReflection) {
    const Vector3 v{3.0f, 4.0f, 5.0f};
    // The axis need not be a unit vector: the dot product 8 over the squared length 4 gives 2, and
    // 2 * (0, 2, 0) is (0, 4, 0).
    EXPECT_TRUE(Near(Vector3::Project(v, {0.0f, 2.0f, 0.0f}), {0.0f, 4.0f, 0.0f}));
    EXPECT_TRUE(Near(Vector3::Project(v, Vector3::zero), Vector3::zero));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, Vector3::up), {3.0f, 0.0f, 5.0f}));
    // A zero normal defines no plane. Nothing is removed, which matches the zero projection above.
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, Vector3::zero), v));
    // The result is v - 2 * dot(v, n) * n. Here the dot product is -1, so 2 is added to y.
    EXPECT_TRUE(Near(Vector3::Reflect({1.0f, -1.0f, 0.0f}, Vector3::up), {1.0f, 1.0f, 0.0f}));
    EXPECT_TRUE(Near(Vector2::Reflect({1.0f, -1.0f}, Vector2::up), {1.0f, 1.0f}));
}

TEST(Vector3, MoveTowardsAndClampMagnitudeStopAtTheLimit) {
    EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::zero, {10.0f, 0.0f, 0.0f}, 3.0f), {3.0f, 0.0f, 0.0f}));
    // The step of 3 is longer than the distance of 1, so the result is the target and not a point
    // beyond it.
    EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::zero, {1.0f, 0.0f, 0.0f}, 3.0f), {1.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(Near(Vector2::MoveTowards(Vector2::zero, {0.0f, 4.0f}, 1.0f), {0.0f, 1.0f}));
    // (0, 6, 8) has length 10, so it is halved to reach 5; the next vector has length 1 and is
    // left alone.
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({0.0f, 6.0f, 8.0f}, 5.0f), {0.0f, 3.0f, 4.0f}));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({0.0f, 0.6f, 0.8f}, 5.0f), {0.0f, 0.6f, 0.8f}));
}

TEST(Vector3, SlerpTurnsDirectionAndBlendsLength) {
    const Vector3 mid = Vector3::Slerp(Vector3::right * 2.0f, Vector3::forward * 4.0f, 0.5f);
    // Length is blended apart from direction, so halfway between 2 and 4 is 3. A straight blend
    // would give (1, 0, 2), of length about 2.24.
    EXPECT_NEAR(mid.magnitude(), 3.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(mid, {1.0f, 0.0f, 1.0f}), 0.0f, 1e-2f);
    // Opposite directions still turn through a perpendicular.
    const Vector3 opposite = Vector3::Slerp(Vector3::right, Vector3::left, 0.5f);
    EXPECT_NEAR(opposite.magnitude(), 1.0f, 1e-4f);
    // Many perpendiculars would do, so only the length and the right angle are checked.
    EXPECT_NEAR(Vector3::Dot(opposite, Vector3::right), 0.0f, 1e-4f);
    // A zero end falls back to a straight blend.
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::zero, Vector3::up * 2.0f, 0.25f), {0.0f, 0.5f, 0.0f}));
    // The factor of 3 is clamped to 1.
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::right, Vector3::up, 3.0f), Vector3::up));
}

TEST(Vector3, RotateTowardsLimitsAngleAndLength) {
    // The angle limit is in radians here, whereas Quaternion::RotateTowards takes degrees. The
    // last argument limits the change in length separately.
    const Vector3 turned = Vector3::RotateTowards(Vector3::right, Vector3::forward, Mathf::PI / 4.0f, 0.0f);
    EXPECT_TRUE(Near(turned, {0.70710678f, 0.0f, 0.70710678f}));
    // No turning is allowed and the length may grow by 1, so the vector keeps its direction and
    // goes from length 1 to 2.
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::right, Vector3::forward * 3.0f, 0.0f, 1.0f), {2.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::right, Vector3::forward * 3.0f, 10.0f, 10.0f), {0.0f, 0.0f, 3.0f}));
    // A negative delta turns away, stopping at the opposite direction.
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::right, Vector3::forward, -10.0f, 0.0f), Vector3::back));
}

TEST(Vector3, SmoothDampReachesTheTargetWithoutOvershoot) {
    Vector3 position = Vector3::zero;
    Vector3 velocity = Vector3::zero;
    // The target lies 5 units from the start, so a distance from the origin above 5 would mean
    // overshoot.
    const Vector3 target{4.0f, 0.0f, -3.0f};
    for (int i = 0; i < 300; ++i) {
        // The velocity is updated by the call and must be kept between steps. The 300 steps of
        // 1/60 s make 5 seconds, many times the smoothing time of 0.2.
        position = Vector3::SmoothDamp(position, target, velocity, 0.2f, 1.0f / 60.0f);
        ASSERT_LE(Vector3::Distance(Vector3::zero, position), 5.0f + 1e-4f);
    }
    EXPECT_TRUE(Near(position, target, 1e-3f));
    Vector2 p2 = Vector2::zero;
    Vector2 v2 = Vector2::zero;
    for (int i = 0; i < 300; ++i) p2 = Vector2::SmoothDamp(p2, {1.0f, 1.0f}, v2, 0.2f, 1.0f / 60.0f);
    EXPECT_TRUE(Near(p2, {1.0f, 1.0f}, 1e-3f));
}

TEST(Vector3, OrthoNormalizeBuildsAPerpendicularUnitBasis) {
    Vector3 normal{0.0f, 2.0f, 0.0f};
    Vector3 tangent{1.0f, 1.0f, 0.0f};
    Vector3 binormal{1.0f, 1.0f, 1.0f};
    // The vectors are changed in place and in order, an earlier one fixing the later ones. The
    // tangent (1, 1, 0) loses its y part to the normal; the binormal (1, 1, 1) loses y and x,
    // which leaves forward.
    Vector3::OrthoNormalize(normal, tangent, binormal);
    EXPECT_TRUE(Near(normal, Vector3::up));
    EXPECT_TRUE(Near(tangent, Vector3::right));
    EXPECT_TRUE(Near(binormal, Vector3::forward));
    Vector3 n2 = Vector3::forward;
    Vector3 t2 = Vector3::forward * 3.0f;  // parallel: any perpendicular will do
    Vector3::OrthoNormalize(n2, t2);
    EXPECT_NEAR(t2.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(n2, t2), 0.0f, 1e-5f);
}

TEST(Vector2, SignedAngleIsPositiveCounterClockwise) {
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f);
    EXPECT_FLOAT_EQ(Vector2::Angle(Vector2::zero, Vector2::up), 0.0f);
    // The perpendicular is a quarter turn counter-clockwise, the same sense in which the signed
    // angle is positive.
    EXPECT_TRUE(Near(Vector2::Perpendicular(Vector2::right), Vector2::up));
    EXPECT_TRUE(Near(Vector2{2.0f, 3.0f} * Vector2{4.0f, 5.0f}, {8.0f, 15.0f}));
}

TEST(Vectors, ConvertBetweenSizesLikeTheEngine) {
    // These initialisations compile only while the conversions stay implicit. Going to a larger
    // type fills the new component with 0, and going to a smaller one drops the last.
    const Vector3 fromTwo = Vector2{1.0f, 2.0f};
    EXPECT_EQ(fromTwo.z, 0.0f);
    const Vector2 fromThree = Vector3{1.0f, 2.0f, 3.0f};
    EXPECT_TRUE(Near(fromThree, {1.0f, 2.0f}));
    const Vector4 four = Vector3{1.0f, 2.0f, 3.0f};
    EXPECT_EQ(four.w, 0.0f);
    const Vector3 back = four;
    EXPECT_EQ(back.z, 3.0f);
    const Vector2 cell = Vector2Int{3, -4};
    EXPECT_EQ(cell.y, -4.0f);
    const Vector3Int raised = Vector2Int{3, -4};
    EXPECT_EQ(raised, Vector3Int(3, -4, 0));
    EXPECT_EQ(static_cast<Vector2Int>(Vector3Int{1, 2, 3}), Vector2Int(1, 2));
}

TEST(Vectors, IndexingOutOfRangeThrows) {
    Vector3 v{1.0f, 2.0f, 3.0f};
    EXPECT_EQ(v[2], 3.0f);
    // The index operator returns a reference on a mutable vector, so writing through it changes x.
    v[0] = 7.0f;
    EXPECT_EQ(v.x, 7.0f);
    EXPECT_THROW(v[3], std::out_of_range);
    // Negative indices have to be rejected as well as those past the end.
    EXPECT_THROW((Vector2{}[-1]), std::out_of_range);
    EXPECT_THROW((Vector4{}[4]), std::out_of_range);
    EXPECT_THROW((Vector2Int{}[2]), std::out_of_range);
    EXPECT_THROW((Vector3Int{}[3]), std::out_of_range);
}

TEST(VectorInt, RoundingHelpersAndIntegerMaths) {
    // Halves go to the even neighbour: 2.5 becomes 2 and -1.5 becomes -2.
    EXPECT_EQ(Vector2Int::RoundToInt({2.5f, -1.5f}), Vector2Int(2, -2));
    EXPECT_EQ(Vector2Int::FloorToInt({-0.5f, 1.9f}), Vector2Int(-1, 1));
    EXPECT_EQ(Vector3Int::CeilToInt({-0.5f, 1.1f, 2.0f}), Vector3Int(0, 2, 2));
    // Integer division truncates towards zero, so -7 / 2 is -3, whereas flooring would give -4.
    EXPECT_EQ(Vector2Int(7, -7) / 2, Vector2Int(3, -3));
    EXPECT_EQ(Vector3Int(1, 2, 3) * 2, Vector3Int(2, 4, 6));
    EXPECT_FLOAT_EQ(Vector2Int(3, 4).magnitude(), 5.0f);
    Vector2Int clamped{10, -10};
    // Clamp works in place and per component: 10 comes down to 5 and -10 comes up to 0.
    clamped.Clamp({0, 0}, {5, 5});
    EXPECT_EQ(clamped, Vector2Int(5, 0));
}

TEST(VectorInt, HashesAsMapKeys) {
    std::unordered_set<Vector2Int> cells;
    for (int x = -20; x < 20; ++x) {
        for (int y = -20; y < 20; ++y) cells.insert({x, y});
    }
    // A 40 by 40 grid gives 1600 distinct keys, negative coordinates included; fewer would mean
    // that different cells compare equal.
    EXPECT_EQ(cells.size(), 1600u);
    EXPECT_TRUE(cells.contains({-20, 19}));
    EXPECT_FALSE(cells.contains({20, 0}));
    std::unordered_map<Vector3Int, int> grid;
    grid[{1, 2, 3}] = 5;
    grid[{3, 2, 1}] = 6;
    EXPECT_EQ(grid.at({1, 2, 3}), 5);
    EXPECT_EQ(grid.size(), 2u);
    // The hash must depend on the order of the components. A plain sum or xor would give these two
    // keys the same value.
    EXPECT_NE(std::hash<Vector3Int>{}({1, 2, 3}), std::hash<Vector3Int>{}({3, 2, 1}));
}

}  // namespace
