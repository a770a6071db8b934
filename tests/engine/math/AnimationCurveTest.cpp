/*
 * Checks that a keyframe curve evaluates to the right values and keeps its key list in order when
 * edited. Evaluation is tested inside the segments with hand-computed cubic values, and outside
 * the keys under the clamp, loop and ping-pong modes. The editing tests follow the indexes that
 * AddKey and MoveKey return, since inserting or moving a key shifts its neighbours.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Mathf.h"

using engine::AnimationCurve;
using engine::Keyframe;
using engine::WrapMode;

namespace {

TEST(AnimationCurve, NoKeysReadsZeroAndOneKeyReadsItsValue) {
    EXPECT_EQ(AnimationCurve{}.Evaluate(0.3f), 0.0f);
    const AnimationCurve one{Keyframe{2.0f, 7.0f}};
    for (const float t : {-10.0f, 2.0f, 5.0f}) EXPECT_EQ(one.Evaluate(t), 7.0f);
}

TEST(AnimationCurve, HoldsTheEndValuesOutsideTheKeys) {
    const AnimationCurve line = AnimationCurve::Linear(1.0f, 2.0f, 3.0f, 10.0f);
    struct Case {
        float t;
        float value;
    };
    // The line rises (10 - 2) / (3 - 1) = 4 per unit of time, so t = 1.5 gives 2 + 0.5 * 4 = 4.
    const Case cases[] = {{-5.0f, 2.0f}, {1.0f, 2.0f}, {1.5f, 4.0f}, {2.0f, 6.0f}, {3.0f, 10.0f}, {99.0f, 10.0f}};
    for (const auto& c : cases) EXPECT_NEAR(line.Evaluate(c.t), c.value, 1e-5f) << c.t;
}

TEST(AnimationCurve, SegmentsAreCubicHermite) {
    // Flat ends: the smooth-step shape.
    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6f);
    // The smooth step is 3t² - 2t³; at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_NEAR(ease.Evaluate(0.75f), 0.84375f, 1e-6f);
    // Tangents are slopes per unit of time, scaled by the segment's length.
    const AnimationCurve bump{Keyframe{0.0f, 0.0f, 0.0f, 2.0f}, Keyframe{2.0f, 0.0f, 0.0f, 0.0f}};
    // Halfway, the start tangent has Hermite weight 0.125. Slope 2 times length 2 is 4, giving
    // 0.5; without the length scaling it would be 0.25.
    EXPECT_NEAR(bump.Evaluate(1.0f), 0.5f, 1e-6f);
    // Three keys: each segment uses its own pair.
    const AnimationCurve three{Keyframe{0.0f, 0.0f, 1.0f, 1.0f}, Keyframe{1.0f, 1.0f, 1.0f, -1.0f},
                               Keyframe{2.0f, 0.0f, -1.0f, -1.0f}};
    // The middle key arrives with slope 1 and leaves with slope -1, so both segments are straight.
    // Using its in-tangent for the second segment would give 0.75 at 1.5.
    EXPECT_NEAR(three.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(three.Evaluate(1.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(three.Evaluate(1.0f), 1.0f, 1e-6f);
}

TEST(AnimationCurve, InfiniteTangentHoldsThePreviousValue) {
    const float inf = engine::Mathf::Infinity;
    // Keyframe arguments run time, value, in-tangent, out-tangent, so the infinite slopes both
    // face the segment between the keys. The hold lasts until the second key's own time.
    const AnimationCurve step{Keyframe{0.0f, 1.0f, 0.0f, inf}, Keyframe{1.0f, 5.0f, inf, 0.0f}};
    EXPECT_EQ(step.Evaluate(0.0f), 1.0f);
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurve, WrapModesRepeatOutsideTheKeys) {
    AnimationCurve c = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    c.postWrapMode = WrapMode::Loop;
    EXPECT_NEAR(c.Evaluate(1.25f), 0.25f, 1e-5f);
    EXPECT_NEAR(c.Evaluate(3.5f), 0.5f, 1e-5f);
    // Ping-pong runs back after the end: 1.25 reads 2 - 1.25 = 0.75, and 2.25 is on the way up
    // again at 0.25.
    c.postWrapMode = WrapMode::PingPong;
    EXPECT_NEAR(c.Evaluate(1.25f), 0.75f, 1e-5f);
    EXPECT_NEAR(c.Evaluate(2.25f), 0.25f, 1e-5f);
    EXPECT_NEAR(c.Evaluate(-0.25f), 0.0f, 1e-5f);  // pre-wrap still clamps
    c.preWrapMode = WrapMode::Loop;
    // Looping before the first key counts back from the end: -0.25 + 1 = 0.75.
    EXPECT_NEAR(c.Evaluate(-0.25f), 0.75f, 1e-5f);
    c.preWrapMode = WrapMode::Clamp;
    EXPECT_NEAR(c.Evaluate(-3.0f), 0.0f, 1e-5f);
}

TEST(AnimationCurve, AddKeyKeepsOrderAndRejectsDuplicateTimes) {
    AnimationCurve c;
    EXPECT_EQ(c.AddKey(1.0f, 10.0f), 0);
    // The return value is the index after sorting, so an earlier key also lands at 0 and pushes
    // the first one to 1.
    EXPECT_EQ(c.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(c.AddKey(2.0f, 0.0f), 2);
    // A taken time returns -1 and leaves the stored key alone: its value is still 10, not 99.
    EXPECT_EQ(c.AddKey(1.0f, 99.0f), -1);
    ASSERT_EQ(c.length(), 3);
    EXPECT_EQ(c.keys[1].value, 10.0f);
    EXPECT_EQ(c.AddKey(Keyframe{0.5f, 5.0f}), 1);
    EXPECT_EQ(c.keys[1].time, 0.5f);
    // A key added between neighbours gets their slope.
    EXPECT_EQ(c.AddKey(1.5f, 5.0f), 3);
    EXPECT_FLOAT_EQ(c.keys[3].outTangent, (0.0f - 10.0f) / (2.0f - 1.0f));
}

TEST(AnimationCurve, MoveKeyResortsAndKeepsTheOldTimeOnCollision) {
    AnimationCurve c{Keyframe{0.0f, 0.0f}, Keyframe{1.0f, 1.0f}, Keyframe{2.0f, 2.0f}};
    // Moving the first key to time 3 makes it the last, so its index becomes 2 and the key at time
    // 1 slides down to 0.
    EXPECT_EQ(c.MoveKey(0, Keyframe{3.0f, 30.0f}), 2);
    EXPECT_EQ(c.keys[2].value, 30.0f);
    EXPECT_EQ(c.keys[0].time, 1.0f);
    EXPECT_EQ(c.MoveKey(0, Keyframe{2.0f, 11.0f}), 0);  // 2 is taken: stays at time 1
    EXPECT_EQ(c.keys[0].time, 1.0f);
    // Only the time is refused on a collision; the new value is still stored.
    EXPECT_EQ(c.keys[0].value, 11.0f);
    c.RemoveKey(1);
    EXPECT_EQ(c.length(), 2);
    // Two keys remain, so 2 is just past the last valid index.
    EXPECT_THROW(c.RemoveKey(2), std::out_of_range);
    EXPECT_THROW(c.MoveKey(-1, Keyframe{}), std::out_of_range);
}

TEST(AnimationCurve, UnsortedKeysFromContentStillEvaluate) {
    AnimationCurve c;
    // Assigning the list directly bypasses the ordering done by AddKey. Before the keys, the curve
    // must read the value at the earliest time, 0, and not the first one listed, 10.
    c.keys = {Keyframe{1.0f, 10.0f, 10.0f, 10.0f}, Keyframe{0.0f, 0.0f, 10.0f, 10.0f}};
    EXPECT_NEAR(c.Evaluate(0.5f), 5.0f, 1e-5f);
    EXPECT_EQ(c.Evaluate(-1.0f), 0.0f);
}

TEST(AnimationCurve, FactoriesWithEqualTimesMakeOneKey) {
    // Equal times leave no segment to take a slope from, so a single key with the first value, 2,
    // is kept.
    EXPECT_EQ(AnimationCurve::Linear(1.0f, 2.0f, 1.0f, 5.0f).length(), 1);
    EXPECT_EQ(AnimationCurve::EaseInOut(1.0f, 2.0f, 1.0f, 5.0f).Evaluate(9.0f), 2.0f);
    const AnimationCurve constant = AnimationCurve::Constant(0.0f, 1.0f, 4.0f);
    EXPECT_EQ(constant.length(), 2);
    EXPECT_FLOAT_EQ(constant.Evaluate(0.3f), 4.0f);
}

}  // namespace
