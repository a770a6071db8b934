/*
 * Checks two scripts that scale a transform along one curve per axis: one whose bounce can be
 * triggered again to go deeper, and one that starts over and reports its end through a callback.
 * The fixture makes the target object and binds the first script to it; a test then starts a
 * bounce, steps frames and compares the scale with numbers worked out from the curves. A default
 * frame is a quarter second, so with the one-second duration it moves the bounce on by 0.25.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "game/Scripts/Animations/JuicyBounce.h"
#include "game/Scripts/Animations/SimpleBounce.h"
#include "tests/game/Modules/Tween/TweenTestSupport.h"

using namespace Vornay;
using engine::AnimationCurve;
using engine::Keyframe;
using engine::Vector3;

namespace {

// Up to 1.5 half-way and back to 1, smooth.
AnimationCurve Hump() {
    return AnimationCurve{Keyframe(0.0f, 1.0f, 0.0f, 0.0f), Keyframe(0.5f, 1.5f, 0.0f, 0.0f),
                          Keyframe(1.0f, 1.0f, 0.0f, 0.0f)};
}

}  // namespace

class Bounces : public Vornay::testing::TweenWorld {
protected:
    void SetUp() override {
        TweenWorld::SetUp();
        target = world.Create("Star")->transform();
        juicy.bounceDuration = 1.0f;
        // The axes get different shapes so that a mix-up shows: at the end X is 2, Y is back at 1
        // and Z is held at 0.5.
        juicy.bounceScaleX = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 2.0f);
        juicy.bounceScaleY = Hump();
        juicy.bounceScaleZ = AnimationCurve::Constant(0.0f, 1.0f, 0.5f);
        juicy.Initialise(target);
    }

    engine::Transform* target = nullptr;
    JuicyBounce juicy;
};

TEST_F(Bounces, JuicyBounceScalesByTheCurvesAndReturnsToIdle) {
    juicy.Bounce();
    Frames(2);
    EXPECT_FLOAT_EQ(juicy.BounceValue(), 0.5f);
    EXPECT_EQ(target->localScale(), Vector3(1.5f, 1.5f, 0.5f));
    // The end resets the value and the depth but leaves the scale at the curves' last keys.
    Frames(2);
    EXPECT_EQ(target->localScale(), Vector3(2.0f, 1.0f, 0.5f));
    EXPECT_EQ(juicy.BounceValue(), 0.0f);
    EXPECT_EQ(juicy.BounceDepth(), 1.0f);
    EXPECT_FALSE(juicy.BounceCase()->IsActive());
}

TEST_F(Bounces, RetriggeringDeepensUpToTheMaximum) {
    // The first call keeps the depth at 1 and each re-trigger adds 0.05, so three calls give 1.1.
    juicy.Bounce();
    juicy.Bounce();
    juicy.Bounce();
    EXPECT_FLOAT_EQ(juicy.BounceDepth(), 1.1f);
    // One more step would make 1.15, which the lowered maximum cuts to 1.12.
    juicy.maxBounceDepth = 1.12f;
    juicy.Bounce();
    EXPECT_FLOAT_EQ(juicy.BounceDepth(), 1.12f);
    Frame();
    // Depth exaggerates: X at 0.25 is 1.25, raised to 1.12.
    EXPECT_NEAR(target->localScale().x, std::pow(1.25f, 1.12f), 1e-4f);
    // Below 1 the power works the other way: 0.5 becomes about 0.46, a stronger squash.
    EXPECT_NEAR(target->localScale().z, std::pow(0.5f, 1.12f), 1e-4f);
}

TEST_F(Bounces, RetriggerAtThePeakContinuesAtTheEarliestTimeOfTheSameHeight) {
    juicy.Bounce();
    Frames(2);
    const float peak = juicy.bounceScaleY.Evaluate(0.5f);
    const float start = juicy.GetStartBounceTime();
    // The hump is flat near its top, so heights within 0.01 of 1.5 already begin at about 0.46.
    EXPECT_LT(start, 0.5f);
    EXPECT_LT(std::abs(juicy.bounceScaleY.Evaluate(start) - peak), 0.01f);
    EXPECT_GE(std::abs(juicy.bounceScaleY.Evaluate(start - 0.01f) - peak), 0.01f);
    juicy.Bounce();
    // A frame of zero length applies the scale at the start time without moving past it.
    world.Frame(0.0f);
    // The same height, only deepened by the re-trigger.
    EXPECT_NEAR(target->localScale().y, std::pow(juicy.bounceScaleY.Evaluate(start), 1.05f), 1e-4f);
}

TEST_F(Bounces, StartTimeSearchEndsForACurveThatNeverComesCloseEnough) {
    // So steep that even the finest step jumps more than 0.01 in height.
    juicy.bounceScaleY = AnimationCurve::Linear(0.5f, 0.0f, 0.51f, 1000.0f);
    // The curve climbs 100000 per unit of time, so a search that insisted on a match within 0.01
    // might not return.
    juicy.BounceTween(0.505003f);
    const float start = juicy.GetStartBounceTime();
    EXPECT_NEAR(start, 0.505003f, 0.001f);
}

TEST_F(Bounces, ClearAndADestroyedTransformEndTheBounce) {
    juicy.Bounce();
    Frame();
    // Clear drops the case but leaves the scale as the last frame set it.
    juicy.Clear();
    EXPECT_EQ(juicy.BounceValue(), 0.0f);
    EXPECT_EQ(juicy.BounceCase(), nullptr);
    const Vector3 held = target->localScale();
    Frame();
    EXPECT_EQ(target->localScale(), held);

    juicy.Bounce();
    Frame();
    auto running = juicy.BounceCase();
    engine::Object::Destroy(target->gameObject());
    Frame();
    EXPECT_FALSE(running->IsActive());
    EXPECT_GT(juicy.BounceValue(), 0.0f);  // the end-of-bounce reset did not run
    juicy.Clear();
    EXPECT_EQ(juicy.BounceValue(), 0.0f);
    EXPECT_EQ(juicy.BounceDepth(), 1.0f);
}

TEST_F(Bounces, OwnerGoingAwayStopsItsCase) {
    std::shared_ptr<TweenCase> orphan;
    {
        // The copy is destroyed while its case is active and before a frame has run, so the target
        // keeps its scale of one.
        JuicyBounce scoped = juicy;
        scoped.Initialise(target);
        scoped.Bounce();
        orphan = scoped.BounceCase();
    }
    EXPECT_FALSE(orphan->IsActive());
    Frame();
    EXPECT_EQ(target->localScale(), Vector3::one);
}

TEST_F(Bounces, SimpleBounceRestartsFromTheBeginningAndReportsTheEnd) {
    SimpleBounce bounce;
    bounce.bounceDuration = 1.0f;
    bounce.bounceScaleX = Hump();
    bounce.bounceScaleY = Hump();
    bounce.bounceScaleZ = Hump();
    bounce.Initialise(target);
    int first = 0;
    int second = 0;
    bounce.Bounce([&] { ++first; });
    Frames(2);
    EXPECT_EQ(target->localScale(), Vector3(1.5f, 1.5f, 1.5f));
    // The second call drops the first callback, so the full second that follows counts for the
    // second one alone.
    bounce.Bounce([&] { ++second; });
    Frame();
    EXPECT_NEAR(target->localScale().x, Hump().Evaluate(0.25f), 1e-5f);
    Frames(3);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(target->localScale(), Vector3::one);
}
