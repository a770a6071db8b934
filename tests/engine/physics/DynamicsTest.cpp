/*
 * Runs rigid bodies, contacts, forces and joints through real simulation steps and compares the
 * outcome with values worked out by hand. Tests build their objects in a TestWorld, step frames of
 * kStep and then read back transforms, velocities or the contact log. That log is shared between
 * tests, so the fixture clears it around each one. The later tests build jointed chains and a
 * small ragdoll that switches between frozen, where it follows its hierarchy, and loose, where the
 * simulation moves it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;
using namespace physics_test;

namespace {

class DynamicsTest : public ::testing::Test {
protected:
    // The log lives outside the fixture, so lines left by an earlier test would otherwise be
    // counted here.
    void SetUp() override { Log().clear(); }
    void TearDown() override { Log().clear(); }

    Rigidbody* Ball(const Vector3& at, float radius = 0.5f) {
        GameObject* go = Make(world, "Ball", at);
        Sphere(go, radius);
        return go->AddComponent<Rigidbody>();
    }
    // The box is 1 high and centred on the origin, so the surface that bodies land on is at y =
    // 0.5, not 0.
    GameObject* Ground(float width = 20.0f) {
        GameObject* g = Make(world, "Ground", {0, 0, 0}, "Ground");
        Box(g, {width, 1, width});
        return g;
    }
    TestWorld world;
};

TEST_F(DynamicsTest, DynamicBodyFallsUnderGravityAndWritesItsTransform) {
    Rigidbody* ball = Ball({0, 10, 0});
    // Fifty steps of 0.02 s make one second, so the speed is g itself. The fall is 9.81 * 0.0004 *
    // 1275 = 5.003, a little more than the 4.905 of the exact formula, because each step updates
    // the velocity before the position.
    world.Frames(50, kStep);
    EXPECT_NEAR(ball->velocity().y, -9.81f, 1e-3f);
    // Semi-implicit steps: y = 10 - g dt^2 n (n + 1) / 2.
    EXPECT_NEAR(ball->transform()->position().y, 10.0f - 9.81f * 0.0004f * 1275.0f, 1e-3f);
    EXPECT_NEAR(ball->transform()->position().x, 0.0f, 1e-6f);
}

TEST_F(DynamicsTest, BallLandsOnStaticGroundOnceAndRestsOnIt) {
    GameObject* ground = Ground();
    ground->AddComponent<ContactLogger>();
    Rigidbody* ball = Ball({0, 3, 0});
    auto* logger = ball->gameObject()->AddComponent<ContactLogger>();
    // Two seconds: the fall takes about 0.64 s, and the rest is time in which a bouncing or
    // jittering contact would log an exit or a second enter.
    world.Frames(100, kStep);
    const auto lines = Take();
    EXPECT_EQ(Count(lines, "Ball collision-enter Ground"), 1);
    EXPECT_EQ(Count(lines, "Ground collision-enter Ball"), 1);
    EXPECT_EQ(Count(lines, "Ball collision-exit Ground"), 0);
    // Ground surface at 0.5 plus the ball's radius of 0.5.
    EXPECT_NEAR(ball->transform()->position().y, 1.0f, 0.03f);
    ASSERT_FALSE(logger->collisionNormals.empty());
    EXPECT_NEAR(logger->collisionNormals[0].y, 1.0f, 1e-3f);  // from the ground toward the ball
}

TEST_F(DynamicsTest, ContactsNameTheChildColliderThatTouched) {
    Ground()->AddComponent<ContactLogger>();
    GameObject* cart = Make(world, "Cart", {0, 2, 0});
    cart->AddComponent<Rigidbody>();
    // The second child hangs lower and lands first.
    Sphere(Make(world, "Left", {-1, 2.5f, 0}, "Default", cart->transform()), 0.3f);
    // Its lowest point is at 1.5 - 0.3 = 1.2, against 2.2 for the left one. Only the cart has a
    // body, yet the contact must name the child that owns the collider.
    Sphere(Make(world, "Right", {1, 1.5f, 0}, "Default", cart->transform()), 0.3f);
    ASSERT_TRUE(world.RunUntil([] { return !Log().empty(); }, 200, kStep));
    EXPECT_EQ(Take(), std::vector<std::string>{"Ground collision-enter Right"});
}

TEST_F(DynamicsTest, ForceModesChangeVelocityAsTheyShould) {
    struct Case {
        ForceMode mode;
        float expected;  // x velocity after one step, mass 2, force 10, step 0.02
    };
    // Force: 10 / 2 * 0.02 = 0.1. Acceleration leaves out the mass: 10 * 0.02 = 0.2. Impulse
    // leaves out the time: 10 / 2 = 5. VelocityChange leaves out both.
    const Case cases[] = {{ForceMode::Force, 0.1f},
                          {ForceMode::Acceleration, 0.2f},
                          {ForceMode::Impulse, 5.0f},
                          {ForceMode::VelocityChange, 10.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumToString(c.mode));
        TestWorld fresh;
        GameObject* go = fresh.Create("Body");
        Sphere(go, 0.5f);
        auto* body = go->AddComponent<Rigidbody>();
        body->SetMass(2.0f);
        body->SetUseGravity(false);
        body->AddForce({10, 0, 0}, c.mode);
        fresh.Frame(kStep);
        EXPECT_NEAR(body->velocity().x, c.expected, 1e-5f);
        // The second step shows that the force was used up by the first; one that stayed would
        // double the values for Force and Acceleration.
        fresh.Frame(kStep);
        EXPECT_NEAR(body->velocity().x, c.expected, 1e-5f);  // a one-off push
    }
}

TEST_F(DynamicsTest, ExplosionPushesAwayWithLinearFalloff) {
    struct Case {
        const char* name;
        float radius;
        float upwards;
        Vector3 expected;
    };
    // An upwards value of 5 moves the centre down to (0, -5, 0), sqrt(50) = 7.07 away from the
    // body. The falloff leaves 100 * (1 - 0.707) = 29.3, and the diagonal direction splits that
    // into about 20.7 on x and on y.
    const float lift = 100.0f * (1.0f - std::sqrt(50.0f) / 10.0f) / std::sqrt(2.0f);
    // Distance counts to the body's centre, 5 away: 100 * (1 - 5 / 10) = 50. Measured to the
    // sphere's surface at 4.5, it would be 55.
    const Case cases[] = {
        {"half way to the edge", 10.0f, 0.0f, {50, 0, 0}},
        {"radius 0 pushes fully", 0.0f, 0.0f, {100, 0, 0}},
        {"out of reach", 4.0f, 0.0f, {0, 0, 0}},
        {"lowered centre lifts", 10.0f, 5.0f, {lift, lift, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld fresh;
        GameObject* go = Make(fresh, "Part", {5, 0, 0});
        Sphere(go, 0.5f);
        auto* body = go->AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        body->AddExplosionForce(100.0f, Vector3::zero, c.radius, c.upwards, ForceMode::VelocityChange);
        fresh.Frame(kStep);
        EXPECT_NEAR(body->velocity().x, c.expected.x, 1e-3f);
        EXPECT_NEAR(body->velocity().y, c.expected.y, 1e-3f);
        EXPECT_NEAR(body->velocity().z, c.expected.z, 1e-3f);
    }
}

TEST_F(DynamicsTest, FrozenPartStaysPutUntilLetLooseAsARagdollDoes) {
    Ground();
    Rigidbody* part = Ball({0, 5, 0}, 0.3f);
    Collider* collider = part->GetComponent<Collider>();
    // Freeze: kinematic, no gravity, asleep, collider off.
    part->SetIsKinematic(true);
    part->SetUseGravity(false);
    part->Sleep();
    collider->SetEnabled(false);
    EXPECT_TRUE(part->IsSleeping());
    // A push on a frozen part must neither move nor wake it. It must not be saved up either, or
    // the part would shoot upwards when let loose below.
    part->AddForce({0, 1000, 0}, ForceMode::VelocityChange);
    world.Frames(20, kStep);
    EXPECT_NEAR(part->transform()->position().y, 5.0f, 1e-6f);
    EXPECT_TRUE(part->IsSleeping());
    // With its collider off, the part is also gone from overlap queries.
    EXPECT_TRUE(Physics::OverlapSphere({0, 5, 0}, 0.1f).empty());
    // A kinematic part follows its transform, as the animator moves it.
    part->transform()->SetPosition({1, 4, 0});
    world.Frame(kStep);
    EXPECT_EQ(part->transform()->position(), (Vector3{1, 4, 0}));

    // Loose: dynamic, gravity, awake, collider on; it falls onto the ground.
    part->SetIsKinematic(false);
    part->SetUseGravity(true);
    part->WakeUp();
    collider->SetEnabled(true);
    EXPECT_FALSE(part->IsSleeping());
    // Three seconds; the fall from y = 4 takes about 0.8 s, and the part comes to rest at 0.5 +
    // 0.3 = 0.8.
    world.Frames(150, kStep);
    EXPECT_NEAR(part->transform()->position().y, 0.8f, 0.03f);
    EXPECT_NEAR(part->transform()->position().x, 1.0f, 0.05f);
}

// The axes that are not frozen must still move: 3 units/s over 10 steps of 0.02 s give x = 0.6,
// while gravity and the torque have no effect.
TEST_F(DynamicsTest, ConstraintsFreezeAxes) {
    Rigidbody* ball = Ball({0, 5, 0});
    ball->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    ball->AddForce({3, 0, 0}, ForceMode::VelocityChange);
    ball->AddTorque({0, 5, 0}, ForceMode::VelocityChange);
    world.Frames(10, kStep);
    EXPECT_NEAR(ball->transform()->position().y, 5.0f, 1e-5f);
    EXPECT_NEAR(ball->transform()->position().x, 0.6f, 1e-3f);
    EXPECT_TRUE(ball->transform()->rotation() == Quaternion::identity);
}

TEST_F(DynamicsTest, KinematicBodyIgnoresGravityAndPushesDynamicOnes) {
    GameObject* wallObject = Make(world, "Pusher", {-1, 0, 0});
    Box(wallObject, {1, 2, 2});
    Rigidbody* pusher = wallObject->AddComponent<Rigidbody>();
    pusher->SetIsKinematic(true);
    // The gap at the start is 0.2: the box's face is at x = -0.5 and the ball's near side at -0.3.
    Rigidbody* ball = Ball({0.2f, 0, 0});
    ball->SetUseGravity(false);
    // 25 moves of 0.04 carry the pusher from x = -1 to 0. Its face ends at 0.5, so a ball of
    // radius 0.5 must have its centre near 1.0 or beyond; the check leaves 0.05 for overlap.
    for (int i = 0; i < 25; ++i) {
        pusher->MovePosition(pusher->position() + Vector3{0.04f, 0, 0});
        world.Frame(kStep);
    }
    EXPECT_NEAR(pusher->transform()->position().y, 0.0f, 1e-6f);
    EXPECT_NEAR(pusher->transform()->position().x, 0.0f, 1e-4f);
    // The ball was shoved ahead of the box's face (now at x 0.5).
    EXPECT_GT(ball->transform()->position().x, 0.95f);
}

// The bodies and the joint between them; the joint that pins the upper part to the world is not
// kept here.
struct Chain {
    Rigidbody* upper;
    Rigidbody* lower;
    CharacterJoint* hinge;
};

// Two capsules hanging from a point: the upper one jointed to the world at its top, the lower one
// jointed to the upper one where they meet.
Chain MakeChain(TestWorld& world, float swing) {
    auto part = [&](const char* name, float y) {
        GameObject* go = Make(world, name, {0, y, 0}, "Ragdoll");
        Capsule(go, 0.2f, 1.0f);
        return go->AddComponent<Rigidbody>();
    };
    // Each capsule is 1 high, so the upper spans 5.5 to 4.5 and the lower 4.5 to 3.5. Both anchors
    // at +0.5 are therefore the tops of their own parts, and the hinge sits at y = 4.5.
    Chain c{part("Upper", 5.0f), part("Lower", 4.0f), nullptr};
    auto* top = c.upper->gameObject()->AddComponent<CharacterJoint>();
    top->anchor = {0, 0.5f, 0};
    c.hinge = c.lower->gameObject()->AddComponent<CharacterJoint>();
    c.hinge->connectedBody = c.upper;
    c.hinge->anchor = {0, 0.5f, 0};
    c.hinge->lowTwistLimit.limit = -swing;
    c.hinge->highTwistLimit.limit = swing;
    c.hinge->swing1Limit.limit = swing;
    c.hinge->swing2Limit.limit = swing;
    c.hinge->Rebuild();
    return c;
}

// A limit of 0 must behave like a rigid link, and one of 60 must let the chain bend without coming
// apart.
TEST_F(DynamicsTest, CharacterJointsHoldPartsTogetherWithinTheirLimits) {
    for (float swing : {0.0f, 60.0f}) {
        SCOPED_TRACE(swing);
        TestWorld fresh;
        Chain c = MakeChain(fresh, swing);
        fresh.Frame(kStep);
        EXPECT_TRUE(c.hinge->isConnected());
        c.lower->AddForce({4, 0, 2}, ForceMode::VelocityChange);
        fresh.Frames(60, kStep);
        // The bottom of the upper part and the top of the lower one started at the same point, so
        // their distance is how far the joint has been pulled open.
        const Vector3 upperEnd = c.upper->transform()->TransformPoint({0, -0.5f, 0});
        const Vector3 lowerEnd = c.lower->transform()->TransformPoint({0, 0.5f, 0});
        EXPECT_LT(Vector3::Distance(upperEnd, lowerEnd), 0.05f);
        // The top stays pinned where it was.
        EXPECT_LT(Vector3::Distance(c.upper->transform()->TransformPoint({0, 0.5f, 0}), {0, 5.5f, 0}), 0.05f);
        const float bend = Quaternion::Angle(c.upper->transform()->rotation(), c.lower->transform()->rotation());
        if (swing == 0.0f) {
            EXPECT_LT(bend, 3.0f);
        } else {
            // The lower bound shows that the joint really gives way. The upper one lies above 60
            // because bends about several axes, each limited to 60, add up in this single angle.
            EXPECT_GT(bend, 5.0f);
            EXPECT_LT(bend, 95.0f);
        }
    }
}

TEST_F(DynamicsTest, JointPulledPastItsBreakForceGoesAway) {
    Chain c = MakeChain(world, 30.0f);
    // The joint is destroyed when it breaks, which would leave the raw pointer in the chain
    // dangling; the Ref reads as null instead.
    const Ref<CharacterJoint> hinge = c.hinge;
    hinge->breakForce = 50.0f;  // holds the lower part's weight (about 10)
    hinge->Rebuild();
    world.Frame(kStep);
    // One frame under the part's own weight must not break it, so the break below is due to the
    // pull.
    ASSERT_TRUE(hinge->isConnected());
    c.lower->AddForce({0, -40, 0}, ForceMode::VelocityChange);
    world.Frames(3, kStep);
    EXPECT_EQ(hinge.Get(), nullptr);
    world.Frames(10, kStep);
    EXPECT_LT(c.lower->transform()->position().y, 3.0f);  // falling free
}

// A body as an enemy model carries it: hips, spine and head nested in the hierarchy, each a part
// on the ragdoll layer with its own body, the lower two jointed to the one above.
struct Body {
    GameObject* root;
    std::vector<Rigidbody*> parts;
    std::vector<CharacterJoint*> joints;
};

// Parts are 0.6 apart and 0.6 high, so each begins where the one below ends: hips 0.7 to 1.3,
// spine 1.3 to 1.9. The anchor at -0.3 is the bottom of the part that carries the joint.
Body MakeBody(TestWorld& world) {
    Body b{Make(world, "Enemy", {0, 0, 0}, "Enemy"), {}, {}};
    Transform* parent = b.root->transform();
    const float heights[] = {1.0f, 1.6f, 2.2f};
    const char* names[] = {"Hips", "Spine", "Head"};
    for (int i = 0; i < 3; ++i) {
        GameObject* part = Make(world, names[i], {0, heights[i], 0}, "Ragdoll", parent);
        Capsule(part, 0.15f, 0.6f);
        b.parts.push_back(part->AddComponent<Rigidbody>());
        // The hips have no part before them and get no joint, so three parts make two joints.
        if (i > 0) {
            auto* joint = part->AddComponent<CharacterJoint>();
            joint->connectedBody = b.parts[static_cast<std::size_t>(i - 1)];
            joint->anchor = {0, -0.3f, 0};
            b.joints.push_back(joint);
        }
        // The next part becomes a child of this one, so moving the root carries the whole body
        // along.
        parent = part->transform();
    }
    return b;
}

void Freeze(Body& b) {
    for (Rigidbody* r : b.parts) {
        r->SetIsKinematic(true);
        r->SetUseGravity(false);
        r->Sleep();
        r->GetComponent<Collider>()->SetEnabled(false);
    }
}

// Compares both sides of each joint in world space and returns the largest gap, or 0 without
// joints. The fixed 0.3 is the top of a part as MakeBody sizes it, so the two must change
// together.
float WorstJointGap(const Body& b) {
    float worst = 0.0f;
    for (const CharacterJoint* j : b.joints) {
        const Vector3 own = j->transform()->TransformPoint(j->anchor);
        const Vector3 other = j->connectedBody->transform()->TransformPoint({0, 0.3f, 0});
        worst = std::max(worst, Vector3::Distance(own, other));
    }
    return worst;
}

TEST_F(DynamicsTest, RagdollFrozenFollowsItsRootFallsLooseAndFreezesWhereItLies) {
    // Wide enough that the pushed body cannot slide off the edge.
    Ground(200.0f);
    Body body = MakeBody(world);
    Freeze(body);
    world.Frame(kStep);
    // Only the root is moved. The frozen parts have to come along through the hierarchy, and the
    // head, the deepest one, shows it.
    body.root->transform()->SetPosition({2, 0, 0});
    world.Frames(5, kStep);
    EXPECT_NEAR(body.parts[2]->transform()->position().x, 2.0f, 1e-5f);
    EXPECT_NEAR(body.parts[2]->transform()->position().y, 2.2f, 1e-5f);

    // Let loose with a push from one unit in front of it, as a death does.
    for (Rigidbody* r : body.parts) {
        r->SetIsKinematic(false);
        r->SetUseGravity(true);
        r->WakeUp();
        r->GetComponent<Collider>()->SetEnabled(true);
        // The centre is on the +z side of the body, so the push goes towards -z. With a radius of
        // 100, parts a unit or so away get nearly the full force.
        r->AddExplosionForce(700.0f, {2, 1, 1}, 100.0f);
    }
    float worstGap = 0.0f;
    for (int i = 0; i < 150; ++i) {
        world.Frame(kStep);
        // Measured after each frame, because a joint may stretch for a moment and be closed again
        // by the end.
        worstGap = std::max(worstGap, WorstJointGap(body));
    }
    EXPECT_LT(worstGap, 0.1f);
    for (Rigidbody* r : body.parts) {
        EXPECT_LT(r->transform()->position().y, 0.9f) << r->gameObject()->name();  // lying down
        EXPECT_GT(r->transform()->position().y, 0.5f) << r->gameObject()->name();  // on the ground
        EXPECT_LT(r->transform()->position().z, 0.0f) << r->gameObject()->name();  // pushed away
        // It fell where it stood: frozen parts outside the world join it where their objects are.
        EXPECT_NEAR(r->transform()->position().x, 2.0f, 0.5f) << r->gameObject()->name();
    }

    Freeze(body);
    std::vector<Vector3> lying;
    for (Rigidbody* r : body.parts) lying.push_back(r->transform()->position());
    world.Frames(50, kStep);
    for (std::size_t i = 0; i < lying.size(); ++i) {
        // Exact equality on purpose: a frozen part must not drift at all, even while it lies
        // against the ground or another part.
        EXPECT_EQ(body.parts[i]->transform()->position(), lying[i]);
        EXPECT_TRUE(body.parts[i]->IsSleeping());
    }
}

// A joint with two kinematic bodies has nothing to move, so it stays unconnected until one of them
// turns dynamic.
TEST_F(DynamicsTest, JointWaitsWhileBodiesAreKinematic) {
    Chain c = MakeChain(world, 30.0f);
    for (Rigidbody* b : {c.upper, c.lower}) {
        b->SetIsKinematic(true);
        b->SetUseGravity(false);
    }
    world.Frames(5, kStep);
    EXPECT_FALSE(c.hinge->isConnected());
    EXPECT_NEAR(c.lower->transform()->position().y, 4.0f, 1e-6f);
    // Only the lower part is let loose; the upper one stays kinematic, and one dynamic body is
    // enough for the joint to connect on the next frame.
    c.lower->SetIsKinematic(false);
    c.lower->SetUseGravity(true);
    world.Frame(kStep);
    EXPECT_TRUE(c.hinge->isConnected());
}

}  // namespace
