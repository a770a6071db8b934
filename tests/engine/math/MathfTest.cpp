/*
 * Checks the scalar math helpers at the inputs where implementations tend to differ: halves,
 * negatives, signed zero, values too large for an int, angles across 0 and empty ranges. Most
 * tests run a table of inputs with hand-worked results. The smoothing tests instead step a value
 * through many frames and check properties such as never overshooting, and the noise test samples
 * thousands of points.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/math/Mathf.h"

using engine::Mathf;

namespace {

struct RoundCase {
    float in;
    float out;
};

TEST(Mathf, RoundAndRoundToIntSendHalvesToTheEvenNeighbour) {
    // 0.49999997 is the float just below one half: adding 0.5 and flooring would wrongly give 1.
    // At 1e7 + 1 the same shortcut would also go wrong, because floats of that size are 1 apart.
    const RoundCase cases[] = {
        {0.5f, 0.0f},  {1.5f, 2.0f},   {2.5f, 2.0f},   {3.5f, 4.0f},  {-0.5f, 0.0f},      {-1.5f, -2.0f},
        {-2.5f, -2.0f}, {0.49999997f, 0.0f}, {0.50000006f, 1.0f}, {3.7f, 4.0f}, {-3.7f, -4.0f}, {1e7f + 1.0f, 1e7f + 1.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
    }
    // Reads the sign bit directly because 0 and -0 compare equal.
    EXPECT_FALSE(std::signbit(Mathf::Round(0.4f)));
}

TEST(Mathf, FloorAndCeilGoTowardTheirInfinityForNegatives) {
    // Casting to int cuts toward zero and would give 0 here, so flooring has to handle negatives
    // itself.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::FloorToInt(2.999f), 2);
    EXPECT_EQ(Mathf::CeilToInt(2.001f), 3);
    EXPECT_EQ(Mathf::Floor(-1.0f), -1.0f);
}

// In C++, casting a float that does not fit an int is undefined behaviour; these helpers promise
// the smallest int instead.
TEST(Mathf, ToIntOfNonFiniteOrHugeValuesIsIntMin) {
    constexpr int kMin = std::numeric_limits<int>::min();
    EXPECT_EQ(Mathf::RoundToInt(Mathf::Infinity), kMin);
    EXPECT_EQ(Mathf::RoundToInt(std::nanf("")), kMin);
    EXPECT_EQ(Mathf::FloorToInt(-1e20f), kMin);
    EXPECT_EQ(Mathf::CeilToInt(3e9f), kMin);
    EXPECT_EQ(Mathf::RoundToInt(-2147483648.0f), kMin);
    // The largest float below 2^31, so it must still convert exactly rather than be taken for an
    // overflow.
    EXPECT_EQ(Mathf::FloorToInt(2147483520.0f), 2147483520);
}

TEST(Mathf, SignOfZeroIsOne) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Negative zero counts as non-negative, so the result is 1 here as well.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
    EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);
}

// One input with the expected result of both functions. Repeat jumps back to 0 on reaching the
// length, while PingPong touches the length and turns round.
struct WrapCase {
    float t;
    float length;
    float repeat;
    float pingPong;
};

TEST(Mathf, RepeatAndPingPongWrapIntoTheLength) {
    // At t = 2 with length 2, Repeat gives 0 but PingPong gives 2. Negative times wrap upward:
    // -0.5 with length 3 repeats to 2.5. For 370 and 360, PingPong is on its way back at 720 - 370
    // = 350.
    const WrapCase cases[] = {
        {0.0f, 2.0f, 0.0f, 0.0f},   {1.0f, 2.0f, 1.0f, 1.0f},   {2.0f, 2.0f, 0.0f, 2.0f},
        {3.0f, 2.0f, 1.0f, 1.0f},   {4.0f, 2.0f, 0.0f, 0.0f},   {5.5f, 2.0f, 1.5f, 1.5f},
        {-1.0f, 2.0f, 1.0f, 1.0f},  {-0.5f, 3.0f, 2.5f, 0.5f},  {370.0f, 360.0f, 10.0f, 350.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-5f) << c.t << " " << c.length;
        EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-5f) << c.t << " " << c.length;
    }
}

struct AngleCase {
    float a;
    float b;
    float delta;
};

// Results lie above -180 and up to 180: from 0 to 190 the short way is -170, and an exact half
// turn comes out as +180 in either direction.
TEST(Mathf, DeltaAngleIsTheShortestSignedTurn) {
    const AngleCase cases[] = {
        {0.0f, 190.0f, -170.0f}, {10.0f, 350.0f, -20.0f}, {350.0f, 10.0f, 20.0f}, {0.0f, 180.0f, 180.0f},
        {180.0f, 0.0f, 180.0f},  {0.0f, 540.0f, 180.0f},  {0.0f, -180.0f, 180.0f}, {-720.0f, 45.0f, 45.0f},
        {90.0f, 90.0f, 0.0f},
    };
    for (const auto& c : cases) EXPECT_NEAR(Mathf::DeltaAngle(c.a, c.b), c.delta, 1e-4f) << c.a << " -> " << c.b;
}

TEST(Mathf, LerpAngleTakesTheShortWayAndClampsT) {
    // The result is not wrapped: 350 plus half of the 20 degree turn reads 360, not 0.
    EXPECT_NEAR(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(10.0f, 350.0f, 0.5f), 0.0f, 1e-4f);
    // 270 lies 90 degrees backwards from 0, so halfway is -45.
    EXPECT_NEAR(Mathf::LerpAngle(0.0f, 270.0f, 0.5f), -45.0f, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(0.0f, 90.0f, 2.0f), 90.0f, 1e-4f);
}

struct MoveCase {
    float current;
    float target;
    float maxDelta;
    float expected;
};

TEST(Mathf, MoveTowardsStepsWithoutOvershooting) {
    // The step is cut short at the target, as with 2 when 3 is allowed. A negative step moves away
    // from it: 0 becomes -1.
    const MoveCase cases[] = {
        {0.0f, 10.0f, 3.0f, 3.0f}, {0.0f, 2.0f, 3.0f, 2.0f}, {5.0f, 0.0f, 2.0f, 3.0f},
        {0.0f, 10.0f, -1.0f, -1.0f}, {4.0f, 4.0f, 0.0f, 4.0f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Mathf::MoveTowards(c.current, c.target, c.maxDelta), c.expected);
}

TEST(Mathf, MoveTowardsAngleWrapsThroughZero) {
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f, 1e-4f);
    // The turn is 20 degrees and 30 are allowed, so the target comes back as given, 10 and not
    // 370.
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(10.0f, 350.0f, 5.0f), 5.0f, 1e-4f);
}

TEST(Mathf, LerpFamilyClampsWhereNamedSo) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 0.5f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 5.0f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 20.0f), 1.0f);
    // A reversed range works too: (2.5 - 10) / (0 - 10) = 0.75.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 0.0f, 2.5f), 0.75f);
    // A range of zero width returns 0 instead of dividing by zero.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 5.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 1.0f, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 1.0f, 0.25f), 0.15625f);
    // t = 2 is clamped to 1, so the curve ends at 20.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(10.0f, 20.0f, 2.0f), 20.0f);
}

TEST(Mathf, ClampMinMaxOfValuesAndLists) {
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
    EXPECT_FLOAT_EQ(Mathf::Clamp(0.5f, 0.0f, 1.0f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(-0.1f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::Min({3.0f, 1.0f, 2.0f}), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::Max({3.0f, 1.0f, 2.0f}), 3.0f);
    EXPECT_EQ(Mathf::Max({-3, -1, -2}), -1);
    // An empty list yields 0. The element type is spelled out because empty braces alone do not
    // tell float from int.
    EXPECT_FLOAT_EQ(Mathf::Min(std::initializer_list<float>{}), 0.0f);
    EXPECT_EQ(Mathf::Max(std::initializer_list<int>{}), 0);
    // Mixed int and float arguments pick the float forms.
    EXPECT_FLOAT_EQ(Mathf::Max(0, 0.5f), 0.5f);
    // A double with an int also has to resolve to the float form; an int result would lose the .5.
    EXPECT_FLOAT_EQ(Mathf::Min(2.5, 3), 2.5f);
    EXPECT_FLOAT_EQ(Mathf::Clamp(1.5f, 0, 1), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::Clamp(0.25, 0, 1), 0.25f);
}

TEST(Mathf, ApproximatelyScalesWithMagnitude) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0000001f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    // The allowed gap grows with the values: 0.5 is accepted at a million, yet 0.000001 is too far
    // from 0.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-6f));
}

TEST(Mathf, SmoothDampArrivesWithoutOvershootAndHonoursMaxSpeed) {
    float position = 0.0f;
    float velocity = 0.0f;
    float previous = position;
    for (int i = 0; i < 200; ++i) {
        // The velocity is passed by reference and carries the motion from one call to the next, so
        // each moving value needs its own variable. The 200 steps of 0.02 make 4 seconds, many
        // times the 0.3 smoothing time.
        position = Mathf::SmoothDamp(position, 10.0f, velocity, 0.3f, 0.02f);
        ASSERT_GE(position, previous);
        ASSERT_LE(position, 10.0f);
        previous = position;
    }
    EXPECT_NEAR(position, 10.0f, 1e-3f);

    float limited = 0.0f;
    float limitedVelocity = 0.0f;
    // With six arguments the speed limit comes before the time step. Fifty steps of 0.02 make one
    // second, so at speed 1 the value may travel about 1; the lower bound shows that it did move.
    for (int i = 0; i < 50; ++i) limited = Mathf::SmoothDamp(limited, 10.0f, limitedVelocity, 0.3f, 1.0f, 0.02f);
    EXPECT_LE(limited, 1.05f);  // one second at speed 1
    EXPECT_GT(limited, 0.8f);

    float still = 3.0f;
    float stillVelocity = 0.0f;
    // The last argument is a time step of 0, which must leave the value where it is.
    EXPECT_FLOAT_EQ(Mathf::SmoothDamp(still, 10.0f, stillVelocity, 0.3f, 0.0f), 3.0f);
}

TEST(Mathf, SmoothDampAngleTurnsTheShortWay) {
    float angle = 350.0f;
    float velocity = 0.0f;
    // The first step has to rise from 350 toward 360 instead of falling back to 10.
    angle = Mathf::SmoothDampAngle(angle, 10.0f, velocity, 0.1f, 0.02f);
    EXPECT_GT(angle, 350.0f);
    for (int i = 0; i < 200; ++i) angle = Mathf::SmoothDampAngle(angle, 10.0f, velocity, 0.1f, 0.02f);
    // The angle may settle on a value a full turn away from 10, so the difference is measured with
    // wrap-around.
    EXPECT_NEAR(Mathf::DeltaAngle(angle, 10.0f), 0.0f, 1e-2f);
}

TEST(Mathf, PowersOfTwo) {
    struct Case {
        int value;
        bool isPower;
        int next;
        int closest;
    };
    // For 600 the neighbours are 512 and 1024, and 512 is nearer. The tie at 3, between 2 and 4,
    // goes up. Zero and negative inputs give 0 and are not powers.
    const Case cases[] = {{0, false, 0, 0},   {1, true, 1, 1},     {3, false, 4, 4},        {4, true, 4, 4},
                          {5, false, 8, 4},   {7, false, 8, 8},    {600, false, 1024, 512}, {1000, false, 1024, 1024},
                          {-8, false, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower) << c.value;
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next) << c.value;
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest) << c.value;
    }
}

TEST(Mathf, PerlinNoiseIsRepeatableSmoothAndInRange) {
    // Each starts at the opposite end of the range, so the first samples replace them.
    float low = 1.0f;
    float high = 0.0f;
    for (int i = 0; i < 4000; ++i) {
        // x runs from -300 to about 392, so negative coordinates are covered as well.
        const float x = static_cast<float>(i) * 0.173f - 300.0f;
        const float y = static_cast<float>(i % 37) * 0.311f + 12.5f;
        const float n = Mathf::PerlinNoise(x, y);
        ASSERT_GE(n, 0.0f);
        ASSERT_LE(n, 1.0f);
        ASSERT_EQ(n, Mathf::PerlinNoise(x, y));
        // A step of 0.001 may change the noise by less than 0.01, which rules out jumps between
        // neighbouring points.
        ASSERT_LT(Mathf::Abs(Mathf::PerlinNoise(x + 0.001f, y) - n), 0.01f);
        low = Mathf::Min(low, n);
        high = Mathf::Max(high, n);
    }
    // A constant 0.5 would pass all the checks in the loop; these two require the samples to
    // spread across the range.
    EXPECT_LT(low, 0.3f);
    EXPECT_GT(high, 0.7f);
}

}  // namespace
