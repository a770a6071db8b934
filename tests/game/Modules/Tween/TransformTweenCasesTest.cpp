/*
 * Drives the transform tweens on a target under a moved parent and checks position, rotation and
 * scale frame by frame. A plain Frame() is a quarter of a second, so one-second cases are half-way
 * after two frames and done after four; tests that need finer steps pass their own. Some cases fix
 * their goal at creation while others track a moving transform, and single-axis cases leave the
 * other axes to whoever moves them. The last tests cover targets that are destroyed or null, where
 * the factory must still return a usable case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/Modules/Tween/Cases/TransformTweenCases.h"
#include "game/Modules/Tween/Tween.h"
#include "tests/game/Modules/Tween/TweenTestSupport.h"

using namespace Vornay;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using T = TransformTweenCases;

namespace {

// Compares each component on its own, so a failure shows which axis is off.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

// The parent sits at x = 10 so that world and local positions differ. With the parent at the
// origin, a case that mixed up the two spaces would still pass.
class TransformTweens : public Vornay::testing::TweenWorld {
protected:
    void SetUp() override {
        // The base set-up runs first, before objects are created in its world.
        TweenWorld::SetUp();
        parent = world.Create("Parent")->transform();
        parent->SetPosition(Vector3(10.0f, 0.0f, 0.0f));
        target = world.Create("Target", parent)->transform();
    }

    Transform* parent = nullptr;
    Transform* target = nullptr;
};

TEST_F(TransformTweens, PlainPropertiesReachHalfWayAndTheExactResult) {
    struct Row {
        const char* name;
        // The returned case is dropped here and still runs to its end, so callers need not hold on
        // to it.
        std::function<void(Transform*)> start;
        std::function<Vector3(const Transform*)> read;
        Vector3 from;
        Vector3 to;
    };
    // The object sits at local (0, 0, 0) under a parent at x = 10, with scale 1.
    const std::vector<Row> rows = {
        {"DOMove", [](Transform* t) { T::DOMove(t, Vector3(14, 2, 4), 1.0f); },
         [](const Transform* t) { return t->position(); }, Vector3(10, 0, 0), Vector3(14, 2, 4)},
        {"DOMoveX", [](Transform* t) { T::DOMoveX(t, 12.0f, 1.0f); }, [](const Transform* t) { return t->position(); },
         Vector3(10, 0, 0), Vector3(12, 0, 0)},
        {"DOMoveY", [](Transform* t) { T::DOMoveY(t, 2.0f, 1.0f); }, [](const Transform* t) { return t->position(); },
         Vector3(10, 0, 0), Vector3(10, 2, 0)},
        {"DOMoveZ", [](Transform* t) { T::DOMoveZ(t, -2.0f, 1.0f); }, [](const Transform* t) { return t->position(); },
         Vector3(10, 0, 0), Vector3(10, 0, -2)},
        {"DOMoveXZ", [](Transform* t) { T::DOMoveXZ(t, 12.0f, 4.0f, 1.0f); },
         [](const Transform* t) { return t->position(); }, Vector3(10, 0, 0), Vector3(12, 0, 4)},
        {"DOLocalMove", [](Transform* t) { T::DOLocalMove(t, Vector3(2, 2, 2), 1.0f); },
         [](const Transform* t) { return t->localPosition(); }, Vector3(0, 0, 0), Vector3(2, 2, 2)},
        {"DOLocalMoveX", [](Transform* t) { T::DOLocalMoveX(t, 4.0f, 1.0f); },
         [](const Transform* t) { return t->localPosition(); }, Vector3(0, 0, 0), Vector3(4, 0, 0)},
        {"DOLocalMoveY", [](Transform* t) { T::DOLocalMoveY(t, 4.0f, 1.0f); },
         [](const Transform* t) { return t->localPosition(); }, Vector3(0, 0, 0), Vector3(0, 4, 0)},
        {"DOLocalMoveZ", [](Transform* t) { T::DOLocalMoveZ(t, 4.0f, 1.0f); },
         [](const Transform* t) { return t->localPosition(); }, Vector3(0, 0, 0), Vector3(0, 0, 4)},
        {"DOScale", [](Transform* t) { T::DOScale(t, Vector3(3, 2, 1), 1.0f); },
         [](const Transform* t) { return t->localScale(); }, Vector3(1, 1, 1), Vector3(3, 2, 1)},
        {"DOScale uniform", [](Transform* t) { T::DOScale(t, 1.2f, 1.0f); },
         [](const Transform* t) { return t->localScale(); }, Vector3(1, 1, 1), Vector3(1.2f, 1.2f, 1.2f)},
        {"DOScaleX", [](Transform* t) { T::DOScaleX(t, 3.0f, 1.0f); },
         [](const Transform* t) { return t->localScale(); }, Vector3(1, 1, 1), Vector3(3, 1, 1)},
        {"DOScaleY", [](Transform* t) { T::DOScaleY(t, 3.0f, 1.0f); },
         [](const Transform* t) { return t->localScale(); }, Vector3(1, 1, 1), Vector3(1, 3, 1)},
        {"DOScaleZ", [](Transform* t) { T::DOScaleZ(t, 3.0f, 1.0f); },
         [](const Transform* t) { return t->localScale(); }, Vector3(1, 1, 1), Vector3(1, 1, 3)},
        {"DOLocalRotate angles", [](Transform* t) { T::DOLocalRotate(t, Vector3(0, 90, 0), 1.0f); },
         [](const Transform* t) { return t->localEulerAngles(); }, Vector3(0, 0, 0), Vector3(0, 90, 0)},
    };
    for (const Row& row : rows) {
        // The rows share one target, so everything an earlier row changed is put back before the
        // next start.
        target->SetLocalPosition(Vector3::zero);
        target->SetLocalScale(Vector3::one);
        target->SetLocalRotation(Quaternion::identity);
        row.start(target);
        Frames(2);
        ExpectNear(row.read(target), (row.from + row.to) * 0.5f);
        Frames(2);
        EXPECT_EQ(row.read(target), row.to) << row.name;
        // Bounds each component much more tightly than the default tolerance, however Vector3
        // itself compares for equality.
        ExpectNear(row.read(target), row.to, 1e-6f);
        // A finished case must have left the phase, or it would keep writing while the next row
        // runs.
        EXPECT_EQ(PerFramePhase().tweensCount, 0) << row.name;
    }
}

TEST_F(TransformTweens, ScaleReachesTheSpecifiedValues) {
    auto tweenCase = T::DOScale(target, 1.2f, 0.1f);
    world.Frame(0.05f);
    ExpectNear(target->localScale(), Vector3(1.1f, 1.1f, 1.1f), 1e-6f);
    world.Frame(0.05f);
    EXPECT_EQ(target->localScale().x, 1.2f);
    EXPECT_EQ(target->localScale().z, 1.2f);
    EXPECT_FALSE(tweenCase->IsActive());
}

// A single-axis case reads the current position each frame and replaces just its own axis. Four
// outside steps of (1, 0, 1) from x = 10 therefore end at x = 14 and z = 4, while y reaches its
// goal of 4.
TEST_F(TransformTweens, SingleAxisMovesKeepOtherMovement) {
    T::DOMoveY(target, 4.0f, 1.0f);
    for (int i = 0; i < 4; ++i) {
        target->SetPosition(target->position() + Vector3(1, 0, 1));
        Frame();
    }
    ExpectNear(target->position(), Vector3(14, 4, 4));

    T::DOMoveXZ(target, 0.0f, 0.0f, 0.5f);
    // Set after the case was created, so y = 9 survives only if the case does not restore the
    // height it saw at its start.
    target->SetPosition(Vector3(14, 9, 4));
    Frames(2);
    ExpectNear(target->position(), Vector3(0, 9, 0));
}

// The scale goes to 1.2 in 0.1 seconds and then to 1.0 in another 0.1, so the duration is the sum.
// The stages stay linear: if QuadIn were applied to the whole case, the values at the 0.05 second
// steps would not be evenly spaced.
TEST_F(TransformTweens, PushScaleRunsTwoStagesAndIgnoresTheCaseEasing) {
    auto push = T::DOPushScale(target, 1.2f, 1.0f, 0.1f, 0.1f);
    push->SetEasing(Ease::Type::QuadIn);
    EXPECT_FLOAT_EQ(push->Duration(), 0.2f);
    const float expected[] = {1.1f, 1.2f, 1.1f, 1.0f};
    for (float scale : expected) {
        world.Frame(0.05f);
        EXPECT_NEAR(target->localScale().y, scale, 1e-5f);
    }
    EXPECT_FALSE(push->IsActive());
    EXPECT_EQ(target->localScale(), Vector3::one);
}

// The one-second duration covers both directions, half a second up and half a second down. The
// last value is the minimum, not the maximum.
TEST_F(TransformTweens, PingPongScaleRisesThenFallsAndEndsAtTheMinimum) {
    T::DOPingPongScale(target, 1.0f, 2.0f, 1.0f, Ease::Type::Linear, Ease::Type::Linear);
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        Frame();
        seen.push_back(target->localScale().x);
    }
    EXPECT_EQ(seen, (std::vector<float>{1.5f, 2.0f, 1.5f, 1.0f}));
}

// Angles are interpolated as numbers, so 350 to 10 runs backwards through 180, the long way round.
// Use the quaternion overload for the short way.
TEST_F(TransformTweens, EulerRotationTurnsAsPlainNumbers) {
    target->SetEulerAngles(Vector3(0, 350, 0));
    T::DORotate(target, Vector3(0, 10, 0), 1.0f);
    Frames(2);
    EXPECT_NEAR(target->eulerAngles().y, 180.0f, 1e-3f);
    Frames(2);
    EXPECT_TRUE(target->rotation() == Quaternion::Euler(0, 10, 0));
}

TEST_F(TransformTweens, QuaternionRotationTakesTheShorterWay) {
    target->SetRotation(Quaternion::Euler(0, 350, 0));
    T::DORotate(target, Quaternion::Euler(0, 10, 0), 1.0f);
    Frames(2);
    // Half-way between 350 and 10 degrees the short way is 360, which is no rotation at all.
    EXPECT_LT(Quaternion::Angle(target->rotation(), Quaternion::identity), 0.01f);
    Frames(2);
    EXPECT_TRUE(target->rotation() == Quaternion::Euler(0, 10, 0));
}

// Switching the object off ends this case although the target still exists. The rotation stays
// where the first frame left it, a quarter of 90 degrees.
TEST_F(TransformTweens, LocalEulerRotationEndsWhenItsObjectIsSwitchedOff) {
    auto spin = T::DOLocalRotate(target, Vector3(0, 90, 0), 1.0f);
    Frame();
    target->gameObject()->SetActive(false);
    Frame();
    EXPECT_FALSE(spin->IsActive());
    EXPECT_NEAR(target->localEulerAngles().y, 22.5f, 1e-3f);
}

// The vector is a speed in degrees per second, not a goal: 40 * 0.25 is 10 degrees a frame and 20
// after two. As a goal over ten seconds it would have given 2 degrees by then.
TEST_F(TransformTweens, ConstantRotationTurnsByTheFrameStep) {
    T::DORotateConstant(target, Vector3(0, 40, 0), 10.0f);
    Frames(2);
    EXPECT_TRUE(target->localRotation() == Quaternion::Euler(0, 20, 0));
}

// Facing +x from the default +z direction is a yaw of 90 degrees, so the midpoint is 45.
TEST_F(TransformTweens, LookAtTurnsTowardsThePoint) {
    target->SetPosition(Vector3::zero);
    T::DOLookAt(target, Vector3(5, 0, 0), 1.0f);
    Frames(2);
    EXPECT_TRUE(target->rotation() == Quaternion::Euler(0, 45, 0));
    Frames(2);
    ExpectNear(target->forward(), Vector3::right);
}

// The type names the local axis that is to point at the goal. Up has to turn clockwise by 90 to
// face +x, hence the minus sign, while Right has to turn anticlockwise by 90 to face +y.
TEST_F(TransformTweens, LookAt2DWithUpFacesAPointToTheRightAtMinusNinety) {
    target->SetPosition(Vector3::zero);
    auto look = T::DOLookAt2D(target, Vector3(3, 0, 0), T::LookAt2D::LookAtType::Up, 1.0f);
    // The goal angle is already known here, before any frame has run.
    EXPECT_FLOAT_EQ(look->RotationZ(), -90.0f);
    Frames(2);
    EXPECT_TRUE(target->rotation() == Quaternion::Euler(0, 0, -45));
    Frames(2);
    EXPECT_TRUE(target->rotation() == Quaternion::Euler(0, 0, -90));
    ExpectNear(target->up(), Vector3::right);

    auto right = T::DOLookAt2D(target, Vector3(0, 3, 0), T::LookAt2D::LookAtType::Right, 1.0f);
    EXPECT_FLOAT_EQ(right->RotationZ(), 90.0f);
}

// The offsets are checked against a bound, not fixed values. The bound grows with progress: 0.125,
// 0.25 and 0.375 over the first three frames. The last frame must drop the offset and restore the
// exact start.
TEST_F(TransformTweens, ShakeStaysWithinTheMagnitudeAndReturnsToTheStart) {
    const Vector3 start = target->position();
    T::DOShake(target, 0.5f, 1.0f);
    for (int i = 0; i < 3; ++i) {
        Frame();
        EXPECT_LE(Vector3::Distance(target->position(), start), 0.5f * (i + 1) / 4.0f + 1e-5f);
    }
    Frame();
    EXPECT_EQ(target->position(), start);
}

// Both inner points are raised by 3, one near the start and one near the goal. Their z may stray
// by up to 2 from those ends, so it is checked as a range.
TEST_F(TransformTweens, BezierMoveLiftsItsKeyPointsAndEndsAtTheResult) {
    target->SetPosition(Vector3::zero);
    auto curve = T::DOBezierMove(target, Vector3(0, 0, 10), 3.0f, 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(curve->KeyPoint1().y, 3.0f);
    EXPECT_FLOAT_EQ(curve->KeyPoint2().y, 3.0f);
    EXPECT_NEAR(curve->KeyPoint1().x, 0.0f, 1e-5f);
    EXPECT_LE(std::abs(curve->KeyPoint1().z), 2.0f);
    EXPECT_LE(std::abs(curve->KeyPoint2().z - 10.0f), 2.0f);
    Frames(2);
    // The two inner points of a cubic curve weigh 3/8 each at the midpoint, and both ends are at
    // height 0, so y is 0.75 * 3 = 2.25.
    EXPECT_NEAR(target->position().y, 2.25f, 1e-4f);  // 3/4 of the lift half-way
    Frames(2);
    EXPECT_EQ(target->position(), Vector3(0, 0, 10));
}

// The goal moves half-way through, and the case must finish at the new place. A case that stored
// the goal at creation would end at (0, 0, 4).
TEST_F(TransformTweens, BezierFollowEndsAtTheMovingTarget) {
    auto* chased = world.Create("Chased")->transform();
    chased->SetPosition(Vector3(0, 0, 4));
    target->SetPosition(Vector3::zero);
    T::DOBezierFollow(target, chased, 1.0f, 0.0f, 1.0f);
    Frames(2);
    chased->SetPosition(Vector3(6, 0, 4));
    Frames(2);
    EXPECT_EQ(target->position(), Vector3(6, 0, 4));
}

// The path is 1 + 3 = 4 units long, counted from the target's own position. A quarter of the time
// covers 1 unit and reaches the first point, and half covers 2. Sharing time equally between the
// two segments would still be at x = 1 half-way.
TEST_F(TransformTweens, PathSpreadsProgressByDistance) {
    target->SetPosition(Vector3::zero);
    auto path = T::DoPath(target, {Vector3(1, 0, 0), Vector3(4, 0, 0)}, 1.0f);
    Frame();
    ExpectNear(target->position(), Vector3(1, 0, 0), 1e-5f);
    EXPECT_EQ(path->Index(), 1);
    Frame();
    ExpectNear(target->position(), Vector3(2, 0, 0), 1e-5f);
    Frames(2);
    EXPECT_EQ(target->position(), Vector3(4, 0, 0));
}

// With no length there is nothing to divide the progress by, so the case must complete on the
// first frame despite its five-second duration, leaving the position unharmed by NaN.
TEST_F(TransformTweens, EmptyOrZeroLengthPathCompletesAtOnce) {
    target->SetPosition(Vector3(1, 1, 1));
    for (const std::vector<Vector3>& points : {std::vector<Vector3>{}, std::vector<Vector3>{Vector3(1, 1, 1)}}) {
        int done = 0;
        T::DoPath(target, points, 5.0f, 2.0f)->OnComplete([&] { ++done; });
        Frame();
        EXPECT_EQ(done, 1) << points.size();
        EXPECT_EQ(target->position(), Vector3(1, 1, 1));
    }
}

// The step is speed times frame time: 5 * 0.05 = 0.25, so three frames reach 0.75 and the fourth
// arrives. With a minimum distance of 0 it has to land on the goal exactly and not step past it.
TEST_F(TransformTweens, FollowChasesAtItsSpeedAndCompletesWithinTheMinimumDistance) {
    auto* chased = world.Create("Chased")->transform();
    chased->SetPosition(Vector3(1, 0, 0));
    target->SetPosition(Vector3::zero);
    int done = 0;
    T::DoFollow(target, chased, 5.0f, 0.0f, 0.0f)->OnComplete([&] { ++done; });
    world.Frames(3, 0.05f);
    EXPECT_NEAR(target->position().x, 0.75f, 1e-5f);
    EXPECT_EQ(done, 0);
    world.Frame(0.05f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(target->position(), Vector3(1, 0, 0));

    // A negative speed stands still instead of running away.
    target->SetPosition(Vector3::zero);
    // Standing still is not completion: the distance stays above the minimum, so the case remains
    // active.
    auto still = T::DoFollow(target, chased, -5.0f, 0.1f, 0.0f);
    Frames(4);
    EXPECT_EQ(target->position(), Vector3::zero);
    EXPECT_TRUE(still->IsActive());
}

// The transform overload copies the position once. Moving the other object afterwards has no
// effect, in contrast to the follow cases.
TEST_F(TransformTweens, MoveTowardsATransformUsesItsPositionAtCreation) {
    auto* other = world.Create("Other")->transform();
    other->SetPosition(Vector3(0, 8, 0));
    target->SetPosition(Vector3::zero);
    T::DOMove(target, other, 1.0f);
    other->SetPosition(Vector3(50, 50, 50));
    Frames(4);
    EXPECT_EQ(target->position(), Vector3(0, 8, 0));
}

TEST_F(TransformTweens, DestroyedTargetStopsTheCaseSilently) {
    int done = 0;
    auto grow = T::DOScale(target, 2.0f, 1.0f);
    grow->OnComplete([&] { ++done; });
    Frame();
    // Read before the destroy, since the transform must not be used afterwards. One frame takes
    // the scale a quarter of the way from 1 to 2.
    const Vector3 reached = target->localScale();
    engine::Object::Destroy(target->gameObject());
    Frames(4);
    EXPECT_FALSE(grow->IsActive());
    EXPECT_EQ(done, 0);
    EXPECT_EQ(PerFramePhase().tweensCount, 0);
    EXPECT_EQ(reached, Vector3(1.25f, 1.25f, 1.25f));
}

// The factory is called on an object that is already marked as destroyed. It still returns a case,
// which stops on its first frame with State at 0.
TEST_F(TransformTweens, FactoryOnAnObjectDestroyedInTheSameFrameWritesNothing) {
    engine::Object::Destroy(target->gameObject());
    auto late = T::DOMove(target, Vector3(5, 5, 5), 1.0f);
    Frame();
    EXPECT_FALSE(late->IsActive());
    EXPECT_EQ(late->State(), 0.0f);
}

// Null is reported in the log with the factory's name, and a real case is returned so that chained
// calls such as SetEasing work. The case then stops on its first frame.
TEST_F(TransformTweens, FactoryWithoutATargetLogsAndReturnsACaseThatStops) {
    engine::LogCapture log;
    auto orphan = T::DOScale(nullptr, 2.0f, 1.0f)->SetEasing(Ease::Type::QuadOut);
    EXPECT_TRUE(log.Contains("[Tween]: DOScale was called without a target!"));
    Frame();
    EXPECT_FALSE(orphan->IsActive());
    EXPECT_EQ(orphan->State(), 0.0f);
}
