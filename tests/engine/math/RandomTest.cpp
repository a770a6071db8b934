/*
 * Tests the seeded random stream and the shared generator built on the same sequence. Some tests
 * replay a sequence from a seed or a saved state, some force chosen raw draws to hit the exact
 * ends of a range, and others take thousands of draws to check bounds and spread. Seeds are fixed,
 * so the statistical checks give the same result on each run. A draw advances the stream, so two
 * streams stay in step only while they make the same calls in the same order.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/math/Random.h"
#include "engine/math/RandomStream.h"

using engine::Random;
using engine::RandomStream;

namespace {

// A state whose next raw draw is exactly `out` (the generator's output step, inverted), so the
// edges of the ranges can be reached on purpose.
RandomStream::State StateYielding(std::uint32_t out) { return {0u, 1u, 1u, out ^ (out >> 19)}; }

TEST(RandomStream, SameSeedSameSequenceAndCopiesReplay) {
    RandomStream a(1234);
    RandomStream b(1234);
    RandomStream c(1235);
    std::vector<int> fromA;
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int va = a.Range(0, 1000000);
        fromA.push_back(va);
        EXPECT_EQ(va, b.Range(0, 1000000));
        // Once a difference is found the short circuit stops drawing from c, which is fine because
        // c is not used again.
        differs = differs || va != c.Range(0, 1000000);
    }
    EXPECT_TRUE(differs);
    RandomStream copy = a;
    const float next = a.value();
    EXPECT_EQ(copy.value(), next);
    // Seeding again rewinds to the start, whatever was drawn since.
    a.InitState(1234);
    for (const int expected : fromA) ASSERT_EQ(a.Range(0, 1000000), expected);
}

TEST(RandomStream, StateCanBeSavedAndRestored) {
    RandomStream r(7);
    // One draw moves the stream on, so the saved state is not simply the one the seed produces.
    r.value();
    const RandomStream::State saved = r.state();
    const float first = r.Range(-5.0f, 5.0f);
    const int second = r.Range(0, 100);
    r.SetState(saved);
    // The replay must repeat the float draw before the int draw, as each consumes part of the
    // sequence.
    EXPECT_EQ(r.Range(-5.0f, 5.0f), first);
    EXPECT_EQ(r.Range(0, 100), second);
    // An all-zero state would be stuck at zero; it is replaced.
    r.SetState({});
    EXPECT_NE(r.state(), RandomStream::State{});
}

TEST(RandomStream, IntRangeExcludesTheTop) {
    RandomStream r(99);
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        const int v = r.Range(-4, 4);
        ASSERT_GE(v, -4);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    // All eight values from -4 to 3 must turn up; 5000 draws give about 625 of each.
    EXPECT_EQ(seen.size(), 8u);
    // Even the largest raw draw stays below the top.
    r.SetState(StateYielding(0xFFFFFFFFu));
    // 0xFFFFFFFF is divisible by 3, so taking a remainder would give 0. Expecting 2 requires the
    // raw draw to be scaled across the range.
    EXPECT_EQ(r.Range(0, 3), 2);
    r.SetState(StateYielding(0u));
    EXPECT_EQ(r.Range(0, 3), 0);
}

TEST(RandomStream, IntRangeDegenerateAndReversed) {
    RandomStream r(5);
    EXPECT_EQ(r.Range(5, 5), 5);
    std::set<int> seen;
    // With the bounds reversed, the first is still included and the second still left out: 5, 4
    // and 3, but not 2.
    for (int i = 0; i < 2000; ++i) seen.insert(r.Range(5, 2));
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
    // The span is 4294967295, which does not fit in an int, so the width must be computed in an
    // unsigned or wider type.
    const int wide = r.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(RandomStream, FloatRangeIncludesBothEnds) {
    RandomStream r;
    // A raw draw with its low 23 bits set must land exactly on the top. The state is set again
    // before the next check because the draw has moved it on.
    r.SetState(StateYielding(0x007FFFFFu));
    EXPECT_EQ(r.Range(2.0f, 5.0f), 5.0f);
    r.SetState(StateYielding(0x007FFFFFu));
    EXPECT_EQ(r.value(), 1.0f);
    r.SetState(StateYielding(0u));
    EXPECT_EQ(r.Range(2.0f, 5.0f), 2.0f);
    r.InitState(3);
    for (int i = 0; i < 5000; ++i) {
        // Neither 0.1 nor 0.3 is exact in a float, so this checks that rounding never carries a
        // draw past an end.
        const float v = r.Range(0.1f, 0.3f);
        ASSERT_GE(v, 0.1f);
        ASSERT_LE(v, 0.3f);
        const float u = r.value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    EXPECT_EQ(r.Range(1.5f, 1.5f), 1.5f);
    const float reversed = r.Range(5.0f, 2.0f);
    EXPECT_GE(reversed, 2.0f);
    EXPECT_LE(reversed, 5.0f);
    const float mixed = r.Range(0.6, 0.8);  // double arguments take the float form
    EXPECT_GE(mixed, 0.6f);
    EXPECT_LE(mixed, 0.8f);
}

TEST(RandomStream, IntDrawsAreEvenlySpread) {
    RandomStream r(2024);
    int counts[4] = {};
    constexpr int kDraws = 40000;
    for (int i = 0; i < kDraws; ++i) ++counts[r.Range(0, 4)];
    for (const int c : counts) {
        // The expected count is 10000 with a standard deviation of about 87, so a margin of 600
        // leaves plenty of room for chance but catches a real bias.
        EXPECT_GT(c, kDraws / 4 - 600);
        EXPECT_LT(c, kDraws / 4 + 600);
    }
}

TEST(RandomStream, ShapesStayInsideTheirBounds) {
    RandomStream r(11);
    engine::Vector3 sum;
    float circleRadius = 0.0f;
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) {
        ASSERT_LE(r.insideUnitSphere().magnitude(), 1.0f + 1e-5f);
        const engine::Vector3 onSphere = r.onUnitSphere();
        ASSERT_NEAR(onSphere.magnitude(), 1.0f, 1e-4f);
        sum += onSphere;
        const float radius = r.insideUnitCircle().magnitude();
        ASSERT_LE(radius, 1.0f + 1e-5f);
        circleRadius += radius;
        const engine::Quaternion q = r.rotation();
        ASSERT_NEAR(engine::Quaternion::Dot(q, q), 1.0f, 1e-4f);
        const engine::Quaternion u = r.rotationUniform();
        ASSERT_NEAR(engine::Quaternion::Dot(u, u), 1.0f, 1e-4f);
    }
    // Evenly spread directions cancel out; 4000 of them leave a mean of length about 0.016, while
    // a lopsided spread would leave more.
    EXPECT_LT((sum / static_cast<float>(kDraws)).magnitude(), 0.05f);
    // Evenly spread over the disc, the mean distance from the centre is 2/3.
    EXPECT_NEAR(circleRadius / kDraws, 2.0f / 3.0f, 0.02f);
}

TEST(RandomStream, ColorHsvStaysInItsRanges) {
    RandomStream r(8);
    for (int i = 0; i < 500; ++i) {
        const engine::Color c = r.ColorHSV(0.0f, 1.0f, 0.5f, 1.0f, 0.25f, 0.5f, 0.2f, 0.4f);
        float h = 0.0f, s = 0.0f, v = 0.0f;
        engine::Color::RGBToHSV(c, h, s, v);
        // The colour is converted back to HSV to see what was drawn, and the slack covers rounding
        // in both conversions. Alpha takes no part in them and is checked exactly.
        ASSERT_GE(v, 0.25f - 1e-5f);
        ASSERT_LE(v, 0.5f + 1e-5f);
        ASSERT_GE(s, 0.5f - 1e-4f);
        ASSERT_GE(c.a, 0.2f);
        ASSERT_LE(c.a, 0.4f);
    }
}

TEST(RandomStream, BaseLibraryStyleDraws) {
    RandomStream r(42);
    for (int i = 0; i < 2000; ++i) {
        const int n = r.Next();
        ASSERT_GE(n, 0);
        ASSERT_LT(n, std::numeric_limits<int>::max());
        const int m = r.Next(10);
        ASSERT_GE(m, 0);
        ASSERT_LT(m, 10);
        const int k = r.Next(-3, 3);
        ASSERT_GE(k, -3);
        ASSERT_LT(k, 3);
        const double d = r.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
    EXPECT_EQ(r.Next(0), 0);
    EXPECT_EQ(r.Next(4, 4), 4);
    EXPECT_THROW(r.Next(-1), std::out_of_range);
    // Reversed bounds throw here, whereas Range accepts them.
    EXPECT_THROW(r.Next(3, 1), std::out_of_range);
    r.SetState(StateYielding(0xFFFFFFFFu));
    // Even the largest raw draw must stay below the int maximum, which is excluded.
    EXPECT_LT(r.Next(), std::numeric_limits<int>::max());
}

TEST(Random, SharedStreamIsSeedableAndRestorable) {
    // The shared stream is global, so its state is saved here and put back at the end to keep this
    // test from changing what other code draws. The checks use EXPECT, which does not leave the
    // function on failure, so the restore is still reached.
    const Random::State before = Random::state();
    Random::InitState(77);
    RandomStream reference(77);
    // Shared and reference draws are paired call by call; an extra draw on either side would break
    // the comparisons after it.
    EXPECT_EQ(Random::Range(0, 1000), reference.Range(0, 1000));
    EXPECT_EQ(Random::value(), reference.value());
    EXPECT_EQ(Random::Range(-1.0f, 1.0f), reference.Range(-1.0f, 1.0f));
    EXPECT_EQ(Random::insideUnitCircle(), reference.insideUnitCircle());
    const Random::State mid = Random::state();
    const engine::Vector3 next = Random::onUnitSphere();
    Random::SetState(mid);
    EXPECT_EQ(Random::onUnitSphere(), next);
    Random::SetState(before);
}

}  // namespace
