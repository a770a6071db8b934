#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;
using namespace physics_test;

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Along +z from the origin: a trigger box at z 3, a wall at z 5, an enemy capsule at z 8.
class QueriesTest : public ::testing::Test {
protected:
    void SetUp() override {
        trigger = Box(Make(world, "Zone", {0, 0, 3}), {2, 2, 1}, true);
        wall = Box(Make(world, "Wall", {0, 0, 5}, "Obstacle"), {4, 4, 1});
        GameObject* enemy = Make(world, "Enemy", {0, 0, 8}, "Enemy");
        enemyCollider = Capsule(enemy, 0.5f, 2.0f);
        enemyBody = Kinematic(enemy);
    }
    TestWorld world;
    BoxCollider* trigger = nullptr;
    BoxCollider* wall = nullptr;
    CapsuleCollider* enemyCollider = nullptr;
    Rigidbody* enemyBody = nullptr;
};

TEST_F(QueriesTest, RaycastHonoursMasksAndTriggerInteraction) {
    struct Case {
        const char* name;
        std::uint32_t mask;
        QueryTriggerInteraction triggers;
        bool globalHitsTriggers;
        const char* expected;
        float distance;
    };
    const std::uint32_t all = Physics::kAllLayers;
    const std::uint32_t enemy = LayerMask::GetMask({"Enemy"});
    const Case cases[] = {
        {"triggers hit by default", all, QueryTriggerInteraction::UseGlobal, true, "Zone", 2.5f},
        {"ignore triggers", all, QueryTriggerInteraction::Ignore, true, "Wall", 4.5f},
        {"global setting off", all, QueryTriggerInteraction::UseGlobal, false, "Wall", 4.5f},
        {"collide overrides the global setting", all, QueryTriggerInteraction::Collide, false, "Zone", 2.5f},
        {"mask skips what is in front", enemy, QueryTriggerInteraction::UseGlobal, true, "Enemy", 7.5f},
        {"mask with nothing on it", LayerMask::GetMask({"UI"}), QueryTriggerInteraction::Collide, true, "", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Physics::SetQueriesHitTriggers(c.globalHitsTriggers);
        RaycastHit hit;
        const bool any = Physics::Raycast(Vector3::zero, Vector3::forward, hit, 100.0f, c.mask, c.triggers);
        ASSERT_EQ(any, *c.expected != '\0');
        if (!any) continue;
        EXPECT_EQ(hit.collider->gameObject()->name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        ExpectNear(hit.point, {0, 0, c.distance});
        ExpectNear(hit.normal, {0, 0, -1});
    }
}

TEST_F(QueriesTest, RaycastReportsTheBodyAndIgnoresCollidersContainingItsOrigin) {
    RaycastHit hit;
    // From inside the wall: the wall is skipped and the enemy behind it is hit.
    ASSERT_TRUE(Physics::Raycast({0, 0, 5}, Vector3::forward, hit, 100.0f));
    EXPECT_EQ(hit.collider, enemyCollider);
    EXPECT_EQ(hit.rigidbody(), enemyBody);
    EXPECT_EQ(hit.transform(), enemyBody->transform());
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
    // Too short to reach.
    EXPECT_FALSE(Physics::Raycast({0, 0, 5.6f}, Vector3::forward, 1.8f));
    EXPECT_TRUE(Physics::Raycast({0, 0, 5.6f}, Vector3::forward, 1.95f));
}

TEST_F(QueriesTest, RaycastAllListsEachColliderOnceNearestFirst) {
    const auto hits = Physics::RaycastAll(Ray({0, 0, -1}, Vector3::forward), 100.0f);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, trigger);
    EXPECT_EQ(hits[1].collider, wall);
    EXPECT_EQ(hits[2].collider, enemyCollider);
    EXPECT_NEAR(hits[2].distance, 8.5f, 1e-4f);
}

TEST_F(QueriesTest, QueriesSeeMovedDisabledAndInactiveCollidersAsTheyAreNow) {
    // No physics step runs in this test.
    wall->transform()->SetPosition({0, 0, 4});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit, 100.0f, Physics::kAllLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);
    wall->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit, 100.0f, Physics::kAllLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider, enemyCollider);
    enemyCollider->gameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward, 100.0f, Physics::kAllLayers,
                                  QueryTriggerInteraction::Ignore));
    // A grown radius counts at once too.
    SphereCollider* ball = Sphere(Make(world, "Ball", {3, 0, 0}), 0.5f);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 2.0f, LayerMask::GetMask({"Default"}), QueryTriggerInteraction::Ignore)
                  .size(),
              0u);
    ball->SetRadius(1.5f);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 2.0f, LayerMask::GetMask({"Default"}), QueryTriggerInteraction::Ignore),
              std::vector<Collider*>{ball});
}

TEST_F(QueriesTest, ColliderRaycastTestsThatColliderAlone) {
    RaycastHit hit;
    const Ray ray({0, 0, 0}, Vector3::forward);
    ASSERT_TRUE(enemyCollider->Raycast(ray, hit, 100.0f));
    EXPECT_NEAR(hit.distance, 7.5f, 1e-4f);
    EXPECT_EQ(hit.collider, enemyCollider);
    EXPECT_FALSE(enemyCollider->Raycast(ray, hit, 7.0f));
    enemyCollider->SetEnabled(false);
    EXPECT_FALSE(enemyCollider->Raycast(ray, hit, 100.0f));
}

TEST_F(QueriesTest, OverlapSphereCountsTouchingAndKeepsJoinOrder) {
    // The wall's near face is at z 4.5; the enemy capsule's nearest point is at z 7.5.
    struct Case {
        Vector3 centre;
        float radius;
        std::size_t count;
    };
    const Case cases[] = {
        {{0, 0, 3.5f}, 1.0f, 2},    // the trigger around it, the wall face exactly touching
        {{0, 0, 3.5f}, 0.999f, 1},  // the wall just out of reach
        {{0, 0, 6.5f}, 1.0f, 2},    // wall face at 5.5 and capsule at 7.5, both exactly at the radius
        {{0, 0, 20}, 1.0f, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Physics::OverlapSphere(c.centre, c.radius).size(), c.count) << c.centre.z << " r " << c.radius;
    }
    const auto both = Physics::OverlapSphere({0, 0, 4}, 1.0f);
    EXPECT_EQ(both, (std::vector<Collider*>{trigger, wall}));
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 4}, 1.0f, Physics::kAllLayers, QueryTriggerInteraction::Ignore),
              std::vector<Collider*>{wall});
}

TEST_F(QueriesTest, SphereCastStopsAtTheSweptSurfaceAndSkipsWhatItStartsIn) {
    RaycastHit hit;
    // Face: a sphere of radius 0.5 reaches the wall's face (z 4.5) when its centre is at 4.
    ASSERT_TRUE(Physics::SphereCast(Vector3::zero, 0.5f, Vector3::forward, hit, 100.0f, Physics::kAllLayers,
                                    QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider, wall);
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
    ExpectNear(hit.point, {0, 0, 4.5f});
    ExpectNear(hit.normal, {0, 0, -1});
    // Edge: passing beside the wall's edge at x = 2 with the centre at x 2.3, y 0: touches the
    // vertical edge when the gap along z closes to sqrt(0.5^2 - 0.3^2) = 0.4.
    ASSERT_TRUE(
        Physics::SphereCast({2.3f, 0, 0}, 0.5f, Vector3::forward, hit, 100.0f, LayerMask::GetMask({"Obstacle"})));
    EXPECT_NEAR(hit.distance, 4.5f - 0.4f, 1e-4f);
    ExpectNear(hit.point, {2.0f, 0, 4.5f});
    ExpectNear(hit.normal, Vector3{0.3f, 0, -0.4f}.normalized());
    // Starting inside the wall's reach, the wall is skipped.
    ASSERT_TRUE(Physics::SphereCast({0, 0, 4.2f}, 0.5f, Vector3::forward, hit, 100.0f, Physics::kAllLayers,
                                    QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider, enemyCollider);
}

TEST(ColliderShapeTest, ScaleAndRotationShapeTheWorldGeometry) {
    TestWorld world;
    GameObject* parent = world.Create("Parent");
    parent->transform()->SetLocalScale({2, 3, 1});
    parent->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    GameObject* child = world.Create("Child", parent->transform());
    child->transform()->SetLocalPosition({0, 1, 0});

    auto* box = Box(child, {1, 1, 1});
    box->SetCenter({0.5f, 0, 0});
    const Bounds b = box->bounds();
    // Local x is world -z after the turn, and scaled by 2.
    ExpectNear(b.center, {0, 3, -1});
    ExpectNear(b.extents, {0.5f, 1.5f, 1.0f});

    auto* sphere = child->AddComponent<SphereCollider>();
    sphere->SetRadius(0.5f);
    EXPECT_NEAR(sphere->worldShape().radius, 1.5f, 1e-5f);  // the largest scale axis

    auto* capsule = child->AddComponent<CapsuleCollider>();
    capsule->SetDirection(0);
    capsule->SetRadius(0.25f);
    capsule->SetHeight(2.0f);
    const ColliderShape s = capsule->worldShape();
    EXPECT_NEAR(s.radius, 0.75f, 1e-5f);                          // radius by the larger of y and z scale
    EXPECT_NEAR((s.pointB - s.pointA).magnitude(), 2.5f, 1e-4f);  // height 4 minus both caps
    ExpectNear(capsule->ClosestPoint({0, 3, -10}), {0, 3, -2.0f});
    ExpectNear(capsule->ClosestPoint({0, 3, -1}), {0, 3, -1});  // inside: the point itself
    EXPECT_TRUE(s.Contains({0, 3, 0}));

    child->SetActive(false);
    EXPECT_EQ(box->bounds().size(), Vector3::zero);
}

}  // namespace
