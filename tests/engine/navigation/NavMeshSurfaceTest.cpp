/*
 * Checks the component that gathers colliders from the scene and turns them into a navigation
 * mesh. Root() makes a surface and BoxAt() places ground-layer boxes under it; after that a test
 * builds the mesh, or updates it, and measures the result with GapAt() or with an agent.
 * BuildNavMesh() can be queried as soon as it returns, while UpdateNavMesh() hands back an
 * operation that needs frames to finish. The last test creates the same components from JSON and
 * carries them through to a walkable mesh.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/Instantiate.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "NavTestScene.h"

using namespace engine;
using namespace navtest;

namespace {

// A layer index, not a mask: the surface needs 1 << 8 = 256, the same value that the JSON below
// gives as its layerMask.
constexpr int kGround = 8;

class NavMeshSurfaceTest : public ::testing::Test {
protected:
    TestWorld world;

    // The layer defaults to ground, so a box is collected unless a test says otherwise. The
    // position is written after parenting.
    GameObject* BoxAt(const Vector3& centre, const Vector3& size, Transform* parent, int layer = kGround) {
        GameObject* go = world.Create("Box", parent);
        go->SetLayer(layer);
        go->transform()->SetPosition(centre);
        go->AddComponent<BoxCollider>()->SetSize(size);
        return go;
    }

    // A level root with a surface over the ground layer, collecting its children.
    NavMeshSurface* Root() {
        // Nothing is built here: tests add their colliders first and then ask for the mesh.
        GameObject* root = world.Create("Level");
        auto* surface = root->AddComponent<NavMeshSurface>();
        surface->collectObjects = CollectObjects::Children;
        surface->layerMask = LayerMask(1u << kGround);
        // Sets the voxel size explicitly, since the tolerances in these tests are chosen for
        // voxels of 0.2 m.
        surface->overrideVoxelSize = true;
        surface->voxelSize = 0.2f;
        return surface;
    }
};

// Distance from `p` to the nearest mesh point, or infinity when there is none within 5 m. Near 0
// means that `p` is walkable; in the middle of a 2 m box it comes to about 1 + 0.5 = 1.5.
float GapAt(const Vector3& p) {
    NavMeshHit hit;
    return NavMesh::SamplePosition(p, hit, 5.0f, NavMesh::AllAreas) ? hit.distance : Mathf::Infinity;
}

TEST_F(NavMeshSurfaceTest, CollectsEnabledSolidCollidersOfItsLayersUnderItsObject) {
    NavMeshSurface* surface = Root();
    Transform* root = surface->transform();
    // The top of the floor is at y = 0, the height at which the probes below look.
    BoxAt({0, -0.5f, 0}, {20, 1, 20}, root);                     // floor
    BoxAt({-5, 1, 0}, {2, 2, 2}, root);                          // a crate that blocks
    BoxAt({5, 1, 0}, {2, 2, 2}, root, 0);                        // wrong layer
    BoxAt({5, 1, 5}, {2, 2, 2}, root)->GetComponent<BoxCollider>()->SetIsTrigger(true);
    BoxAt({-5, 1, 5}, {2, 2, 2}, root)->GetComponent<BoxCollider>()->SetEnabled(false);
    BoxAt({5, 1, -5}, {2, 2, 2}, root)->SetActive(false);
    BoxAt({-5, 1, -5}, {2, 2, 2}, root)->AddComponent<NavMeshObstacle>();  // left to the obstacle
    BoxAt({0, 1, 5}, {2, 2, 2}, nullptr);                        // not under the root

    // Only the floor and the first crate pass; each of the other six boxes breaks one condition.
    EXPECT_EQ(surface->CollectSources().size(), 2u);
    surface->BuildNavMesh();
    EXPECT_GT(GapAt({-5, 0, 0}), 1.2f);
    // The floor beneath each box that was left out must be untouched. A box taken by mistake would
    // leave a gap of more than a metre there.
    for (const Vector3 p : {Vector3{5, 0, 0}, Vector3{5, 0, 5}, Vector3{-5, 0, 5}, Vector3{5, 0, -5},
                            Vector3{-5, 0, -5}, Vector3{0, 0, 5}}) {
        EXPECT_LT(GapAt(p), 0.01f) << "at " << p;
    }

    surface->collectObjects = CollectObjects::All;
    // Adds the one box outside the root; the layer, trigger and enabled conditions still apply.
    EXPECT_EQ(surface->CollectSources().size(), 3u);
    surface->collectObjects = CollectObjects::Volume;
    surface->center = {-5, 0, 0};
    // The volume spans x from -7 to -3 and z from -2 to 2. The boxes at z = 5 and z = -5 begin at
    // 4 m from the middle line and stay outside.
    surface->size = {4, 4, 4};  // the crate and the floor beneath it
    EXPECT_EQ(surface->CollectSources().size(), 2u);
}

TEST_F(NavMeshSurfaceTest, RoundCollidersBlockTheirBoundingBoxes) {
    NavMeshSurface* surface = Root();
    BoxAt({0, -0.5f, 0}, {20, 1, 20}, surface->transform());
    GameObject* ball = world.Create("Ball", surface->transform());
    ball->SetLayer(kGround);
    ball->transform()->SetPosition({-4, 1, 0});
    ball->AddComponent<SphereCollider>()->SetRadius(1.0f);
    GameObject* pillar = world.Create("Pillar", surface->transform());
    pillar->SetLayer(kGround);
    // Half of the capsule's height of 3 m, so that it stands on the floor.
    pillar->transform()->SetPosition({4, 1.5f, 0});
    auto* capsule = pillar->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.5f);
    capsule->SetHeight(3.0f);
    surface->BuildNavMesh();
    // The gaps are half the width plus the agent radius: 1 + 0.5 for the ball and 0.5 + 0.5 for
    // the pillar.
    EXPECT_NEAR(GapAt({-4, 0, 0}), 1.5f, 0.25f);  // a 2 m box and the agent radius
    EXPECT_NEAR(GapAt({4, 0, 0}), 1.0f, 0.25f);
}

TEST_F(NavMeshSurfaceTest, UpdateNavMeshAfterAWallMovedChangesTheWay) {
    NavMeshSurface* surface = Root();
    BoxAt({0, -0.5f, 0}, {20, 1, 20}, surface->transform());
    // The wall reaches from z = -4 to z = 10, past the edge of the floor, so there is a single way
    // round it.
    GameObject* wall = BoxAt({0, 1, 3}, {0.4f, 2, 14}, surface->transform());  // open at z < -4
    surface->BuildNavMesh();
    NavMeshAgent* agent = SpawnAgent({-6, 0, 0});
    agent->SetStoppingDistance(0.5f);
    ASSERT_TRUE(agent->SetDestination({6, 0, 0}));
    world.Frame();
    // One frame is enough to show the direction: the agent starts at z = 0, so any step towards
    // the gap makes z negative.
    EXPECT_LT(agent->transform()->position().z, 0.0f);  // heading for the gap below

    wall->transform()->SetPosition({0, 1, -3});  // now open at z > 4
    // Passing the surface's own data refreshes the mesh that the agent is already walking on.
    const auto op = surface->UpdateNavMesh(surface->navMeshData());
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->isDone());
    world.Frame();
    EXPECT_TRUE(op->isDone());
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-6, 0, 0}, {6, 0, 0}, NavMesh::AllAreas, path));
    // Corner 0 is the start, so corner 1 is the first turn, and it must lie beyond the wall's new
    // end at z = 4.
    EXPECT_GT(path.corners()[1].z, 4.0f);
    // The agent gets no new destination and has to replan by itself. Arrival means within the
    // stopping distance of 0.5 plus 0.05, and standing still.
    bool arrived = world.RunUntil([&] { return PlanarDistance(agent->transform()->position(), {6, 0, 0}) <= 0.55f &&
                                               agent->velocity().sqrMagnitude() == 0.0f; },
                                  900);
    EXPECT_TRUE(arrived);
}

TEST_F(NavMeshSurfaceTest, RemovedDataTakesAgentsOffTheMeshUntilItIsBack) {
    NavMeshSurface* surface = Root();
    BoxAt({0, -0.5f, 0}, {20, 1, 20}, surface->transform());
    surface->BuildNavMesh();
    NavMeshAgent* agent = SpawnAgent({1, 0, 1});
    ASSERT_TRUE(agent->isOnNavMesh());
    surface->SetEnabled(false);
    // Read without running a frame: taking the data out shows on the agent at once, whereas
    // getting back on the mesh is checked after a frame.
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_TRUE(std::isinf(GapAt({1, 0, 1})));
    surface->SetEnabled(true);
    world.Frame();
    EXPECT_TRUE(agent->isOnNavMesh());
    surface->RemoveData();
    EXPECT_FALSE(agent->isOnNavMesh());

    // Created this late so that it captures only what the next call logs.
    LogCapture log;
    // Without data there is no operation to wait for, so callers have to check the result for
    // null.
    EXPECT_EQ(surface->UpdateNavMesh(nullptr), nullptr);
    EXPECT_TRUE(log.Contains("NavMeshSurface.UpdateNavMesh: no navigation data to update"));
}

TEST_F(NavMeshSurfaceTest, ComponentsReadTheirAuthoredFields) {
    // The crate carries both a solid collider and a carving obstacle, and navMeshData is authored
    // without any mesh in it, so an update has to fill it.
    const Json file = Json::parse(R"({"prefab": {
        "name": "Room",
        "components": [{"$type": "NavMeshSurface", "collectObjects": "Children", "layerMask": {"value": 256},
                        "overrideVoxelSize": true, "voxelSize": 0.25, "minRegionArea": 3,
                        "navMeshData": {"$type": "NavMeshData"}}],
        "children": [
            {"name": "Floor", "layer": 8, "transform": {"position": [0, -0.5, 0]},
             "components": [{"$type": "BoxCollider", "size": [20, 1, 20]}]},
            {"name": "Crate", "layer": 8, "transform": {"position": [3, 1, 0]},
             "components": [{"$type": "BoxCollider", "size": [2, 2, 2]},
                            {"$type": "NavMeshObstacle", "shape": "Box", "size": [2, 2, 2], "carving": true,
                             "carveOnlyStationary": false, "carvingMoveThreshold": 0.2,
                             "carvingTimeToStationary": 0.25}]},
            {"name": "Walker", "transform": {"position": [-3, 0, 0]},
             "components": [{"$type": "NavMeshAgent", "speed": 5, "angularSpeed": 240, "acceleration": 20,
                             "stoppingDistance": 1, "autoBraking": false, "radius": 0.4, "height": 1.8}]}
        ]}})");
    GameObject* room = Instantiate(SceneBuilder::BuildTemplate(file, "room.json"));
    auto* surface = room->GetComponent<NavMeshSurface>();
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->collectObjects, CollectObjects::Children);
    EXPECT_EQ(surface->GetBuildSettings().voxelSize, 0.25f);
    EXPECT_EQ(surface->GetBuildSettings().minRegionArea, 3.0f);
    // The floor is the one source; the walker has no collider.
    EXPECT_EQ(surface->CollectSources().size(), 1u);  // the crate is left to its obstacle
    auto* crate = room->transform()->Find("Crate")->gameObject()->GetComponent<NavMeshObstacle>();
    EXPECT_TRUE(crate->carving());
    EXPECT_FALSE(crate->carveOnlyStationary());
    // 0.2 has no exact binary form, so this equality relies on the value read being rounded to
    // float just as the literal is.
    EXPECT_EQ(crate->carvingMoveThreshold(), 0.2f);
    EXPECT_EQ(crate->carvingTimeToStationary(), 0.25f);
    auto* walker = room->GetComponentInChildren<NavMeshAgent>();
    ASSERT_TRUE(walker);
    EXPECT_EQ(walker->speed(), 5.0f);
    EXPECT_EQ(walker->angularSpeed(), 240.0f);
    EXPECT_EQ(walker->acceleration(), 20.0f);
    EXPECT_EQ(walker->stoppingDistance(), 1.0f);
    EXPECT_FALSE(walker->autoBraking());
    EXPECT_EQ(walker->radius(), 0.4f);
    EXPECT_EQ(walker->height(), 1.8f);

    // The authored data is empty and in the world until an update fills it.
    ASSERT_TRUE(surface->navMeshData());
    EXPECT_FALSE(walker->isOnNavMesh());
    // Fills the authored data object, and the walker is placed without being spawned again.
    const auto op = surface->UpdateNavMesh(surface->navMeshData());
    ASSERT_TRUE(world.RunUntil([&] { return op->isDone(); }, 10));
    EXPECT_TRUE(walker->isOnNavMesh());
    // The crate's collider was not a source, so this gap can come only from the carve: half the
    // box plus the agent radius, less some tolerance.
    EXPECT_GT(GapAt({3, 0, 0}), 1.2f);  // carved by the obstacle
}

}  // namespace
