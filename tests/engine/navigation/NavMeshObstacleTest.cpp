#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "NavTestScene.h"

using namespace engine;
using namespace navtest;

namespace {

class NavMeshObstacleTest : public ::testing::Test {
protected:
    TestWorld world;
};

NavMeshObstacle* SpawnObstacle(const Vector3& at, const Vector3& size, bool carving) {
    GameObject* go = GameObject::Create("Obstacle");
    go->transform()->SetPosition(at);
    auto* o = go->AddComponent<NavMeshObstacle>();
    o->SetSize(size);
    o->SetCarving(carving);
    return o;
}

// How far the mesh point nearest to `p` lies from it (infinity when none within 5 m).
float GapAt(const Vector3& p) {
    NavMeshHit hit;
    return NavMesh::SamplePosition(p, hit, 5.0f, NavMesh::AllAreas) ? hit.distance : Mathf::Infinity;
}

TEST_F(NavMeshObstacleTest, CarvingCutsTheFootprintWidenedByTheAgentRadius) {
    AddMesh({Floor(20.0f, 20.0f)});
    const Vector3 centre{2.0f, 0.0f, 0.0f};
    NavMeshObstacle* o = SpawnObstacle(centre + Vector3{0.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, true);
    EXPECT_LT(GapAt(centre), 0.01f);  // cut on the frame's update, not at once
    world.Frame();
    EXPECT_NEAR(GapAt(centre), 1.5f, 0.21f);  // half the box and the agent radius
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-2.0f, 0.0f, 0.0f}, {6.0f, 0.0f, 0.0f}, NavMesh::AllAreas, path));
    EXPECT_GT(path.corners().size(), 2u);

    o->SetEnabled(false);
    world.Frame();
    EXPECT_LT(GapAt(centre), 0.01f);
    o->SetEnabled(true);
    world.Frame();
    EXPECT_GT(GapAt(centre), 1.2f);
    Object::Destroy(o->gameObject());
    world.Frame();
    EXPECT_LT(GapAt(centre), 0.01f);
}

TEST_F(NavMeshObstacleTest, ObstaclesAboveHeadroomOrOffCarvingLeaveTheMesh) {
    AddMesh({Floor(20.0f, 20.0f)});
    SpawnObstacle({0.0f, 3.0f, 0.0f}, {2.0f, 1.0f, 2.0f}, true);   // bottom 2.5 m up: walked under
    SpawnObstacle({5.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, false);  // avoided, not cut
    world.Frame();
    EXPECT_LT(GapAt({0.0f, 0.0f, 0.0f}), 0.01f);
    EXPECT_LT(GapAt({5.0f, 0.0f, 0.0f}), 0.01f);
}

TEST_F(NavMeshObstacleTest, MovingObstacleCarvesOnceItStandsStill) {
    AddMesh({Floor(20.0f, 20.0f)});
    NavMeshObstacle* o = SpawnObstacle({-4.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, true);
    world.Frame();
    ASSERT_GT(GapAt({-4.0f, 0.0f, 0.0f}), 1.2f);
    // On the move the cut is lifted; 0.5 s after it stops, it is cut where it stands.
    for (int i = 1; i <= 40; ++i) {
        o->transform()->SetPosition({-4.0f + 0.2f * static_cast<float>(i), 1.0f, 0.0f});
        world.Frame();
    }
    EXPECT_LT(GapAt({-4.0f, 0.0f, 0.0f}), 0.01f);
    EXPECT_LT(GapAt({4.0f, 0.0f, 0.0f}), 0.01f);
    world.RunFor(0.45f);
    EXPECT_LT(GapAt({4.0f, 0.0f, 0.0f}), 0.01f);
    world.RunFor(0.1f);
    EXPECT_GT(GapAt({4.0f, 0.0f, 0.0f}), 1.2f);

    // Without carveOnlyStationary the cut follows every move past the threshold.
    o->SetCarveOnlyStationary(false);
    o->transform()->SetPosition({4.05f, 1.0f, 0.0f});  // under the threshold
    world.Frame();
    EXPECT_GT(GapAt({4.0f, 0.0f, 0.0f}), 1.2f);
    o->transform()->SetPosition({-4.0f, 1.0f, 5.0f});
    world.Frame();
    EXPECT_LT(GapAt({4.0f, 0.0f, 0.0f}), 0.01f);
    EXPECT_GT(GapAt({-4.0f, 0.0f, 5.0f}), 1.2f);
}

TEST_F(NavMeshObstacleTest, MovingACarvingObstacleChangesTheAgentsPath) {
    // A wall with a doorway at each end; the obstacle stands in one of them.
    AddMesh({Floor(20.0f, 20.0f), Box({0.0f, 1.0f, 0.0f}, {0.4f, 2.0f, 14.0f})});
    NavMeshObstacle* door = SpawnObstacle({0.0f, 1.0f, 8.5f}, {1.0f, 2.0f, 3.0f}, true);
    door->SetCarveOnlyStationary(false);
    NavMeshAgent* agent = SpawnAgent({-6.0f, 0.0f, 4.0f});
    world.Frame();
    ASSERT_TRUE(agent->SetDestination({6.0f, 0.0f, 4.0f}));
    world.Frame();
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-6.0f, 0.0f, 4.0f}, {6.0f, 0.0f, 4.0f}, NavMesh::AllAreas, path));
    EXPECT_LT(path.corners()[1].z, -7.0f);  // the far doorway
    EXPECT_GT(agent->remainingDistance(), 25.0f);

    door->transform()->SetPosition({0.0f, 1.0f, -8.5f});
    world.Frame();
    ASSERT_TRUE(NavMesh::CalculatePath({-6.0f, 0.0f, 4.0f}, {6.0f, 0.0f, 4.0f}, NavMesh::AllAreas, path));
    EXPECT_GT(path.corners()[1].z, 7.0f);  // now the near one
    EXPECT_LT(agent->remainingDistance(), 16.0f);
}

TEST_F(NavMeshObstacleTest, CarveMadeWhileARebuildRunsIsInItsResult) {
    NavMeshData* data = AddMesh({Floor(10.0f, 10.0f)});
    // A large area takes several frames; the cut lands in a tile built before it appeared.
    const auto op = NavMeshBuilder::UpdateNavMeshDataAsync(*data, Settings(), {Floor(60.0f, 60.0f)});
    world.Frame();
    SpawnObstacle({-27.0f, 1.0f, -27.0f}, {2.0f, 2.0f, 2.0f}, true);
    ASSERT_TRUE(world.RunUntil([&] { return op->isDone(); }, 100));
    EXPECT_GT(GapAt({-27.0f, 0.0f, -27.0f}), 1.2f);
    EXPECT_LT(GapAt({27.0f, 0.0f, 27.0f}), 0.01f);
}

TEST_F(NavMeshObstacleTest, AgentsKeepClearOfObstaclesThatDoNotCarve) {
    AddMesh({Floor(20.0f, 10.0f)});
    SpawnObstacle({0.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 1.0f}, false);
    NavMeshAgent* agent = SpawnAgent({-6.0f, 0.0f, 0.0f});
    ASSERT_TRUE(agent->SetDestination({6.0f, 0.0f, 0.0f}));
    float closest = 100.0f;
    for (int i = 0; i < 400; ++i) {
        world.Frame();
        closest = std::min(closest, PlanarDistance(agent->transform()->position(), Vector3::zero));
    }
    EXPECT_GT(closest, 1.1f);  // the agent radius and the box's half diagonal, nearly
    EXPECT_LT(PlanarDistance(agent->transform()->position(), {6.0f, 0.0f, 0.0f}), 0.1f);
}

}  // namespace
