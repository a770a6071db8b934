/*
 * Builds a three-level hierarchy of colliders and obstacles, runs the size adjuster once on the
 * root, and checks that sizes, radii, heights and centres all shrink by the same factor. Colliders
 * are reached at every level, while obstacles are adjusted on the root alone.
 */
#include <gtest/gtest.h>

#include "engine/core/TestWorld.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/Scripts/Utils/ColliderSizeAdjuster.h"

using namespace Vornay;
using engine::Vector3;

namespace {

TEST(ColliderSizeAdjusterTest, ScalesEveryColliderBelowAndTheRootsObstacle) {
    engine::TestWorld world;
    auto* root = world.Create("Model");
    auto* box = root->AddComponent<engine::BoxCollider>();
    box->SetSize(Vector3(6.4f, 3.2f, 64.0f));
    box->SetCenter(Vector3(0, 6.4f, 0));
    auto* obstacle = root->AddComponent<engine::NavMeshObstacle>();
    obstacle->SetSize(Vector3(6.4f, 6.4f, 6.4f));
    obstacle->SetCenter(Vector3(3.2f, 0, 0));
    auto* child = world.Create("Arm", root->transform());
    // Inactive before the adjuster runs, which also makes the sphere below it inactive in the
    // hierarchy: a search limited to active objects would miss both colliders.
    child->SetActive(false);
    auto* capsule = child->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(3.2f);
    capsule->SetHeight(12.8f);
    capsule->SetCenter(Vector3(0, 0, 6.4f));
    auto* sphere = world.Create("Hand", child->transform())->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(6.4f);
    sphere->SetCenter(Vector3(-6.4f, 0, 0));
    // Left at its default size, so the last check can tell that it was not scaled.
    auto* childObstacle = child->AddComponent<engine::NavMeshObstacle>();

    root->AddComponent<ColliderSizeAdjuster>()->AdjustSize();

    // 0.15625 = 1 / 6.4
    EXPECT_EQ(box->size(), Vector3(1.0f, 0.5f, 10.0f));
    // Centres must scale with sizes, or the shapes would shift against the model: 6.4 * 0.15625 =
    // 1.
    EXPECT_EQ(box->center(), Vector3(0, 1.0f, 0));
    EXPECT_FLOAT_EQ(capsule->radius(), 0.5f);
    EXPECT_FLOAT_EQ(capsule->height(), 2.0f);
    EXPECT_EQ(capsule->center(), Vector3(0, 0, 1.0f));
    EXPECT_FLOAT_EQ(sphere->radius(), 1.0f);
    EXPECT_EQ(sphere->center(), Vector3(-1.0f, 0, 0));
    EXPECT_EQ(obstacle->size(), Vector3(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(obstacle->center(), Vector3(0.5f, 0, 0));
    EXPECT_EQ(childObstacle->size(), Vector3::one);  // only the object's own obstacle
}

}  // namespace
