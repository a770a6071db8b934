/*
 * Builds meshes from boxes, floors and raw triangles, then questions them through SamplePosition
 * and CalculatePath instead of looking at the mesh data itself. The first tests cover what a build
 * keeps: eroded edges, small islands, steps and the facing of triangles. The next ones cover
 * paths, and the last ones cover replacing, cancelling and removing data that is in use. An
 * asynchronous update changes nothing until a later frame, so those tests query before and after
 * world.Frame().
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshData.h"
#include "NavTestScene.h"

using namespace engine;
using namespace navtest;

namespace {

class NavMeshBuildTest : public ::testing::Test {
protected:
    TestWorld world;
};

// Answers whether the mesh has a point within reach of `p`. The default of 0.3 m is small enough
// to tell a floor from one that lies metres away.
bool OnMesh(const Vector3& p, float within = 0.3f) {
    NavMeshHit hit;
    return NavMesh::SamplePosition(p, hit, within, NavMesh::AllAreas);
}

TEST_F(NavMeshBuildTest, SamplePosition_FindsTheNearestMeshPointWithinTheDistance) {
    AddMesh({Floor(10.0f, 10.0f)});  // walkable to 0.5 from each edge
    struct Case {
        Vector3 source;
        float maxDistance;
        bool hit;
        Vector3 expected;
    };
    // The source at x = 6 lies 1.5 m from the walkable edge at 4.5, so a reach of 2 finds it and a
    // reach of 1 does not. A reach of 0 finds nothing, even for a point on the floor.
    const Case cases[] = {
        {{1.0f, 1.0f, -2.0f}, 2.0f, true, {1.0f, 0.0f, -2.0f}},
        {{1.0f, 3.0f, -2.0f}, 2.0f, false, {}},
        {{6.0f, 0.0f, 0.0f}, 2.0f, true, {4.5f, 0.0f, 0.0f}},  // pulled in from the eroded edge
        {{6.0f, 0.0f, 0.0f}, 1.0f, false, {}},
        {{0.0f, 0.0f, 0.0f}, 0.0f, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "from " << c.source << " within " << c.maxDistance);
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition(c.source, hit, c.maxDistance, NavMesh::AllAreas), c.hit);
        EXPECT_EQ(hit.hit, c.hit);
        if (!c.hit) {
            // On a miss the distance is infinite, so a caller who compares distances without
            // looking at the result does not take it for a near hit.
            EXPECT_TRUE(std::isinf(hit.distance));
            continue;
        }
        EXPECT_NEAR(hit.position.x, c.expected.x, 0.21f);
        EXPECT_NEAR(hit.position.y, c.expected.y, 0.01f);
        EXPECT_NEAR(hit.position.z, c.expected.z, 0.21f);
        // Measured to the point that was returned, not to the expected one, so the tolerance can
        // be far tighter than a voxel.
        EXPECT_NEAR(hit.distance, Vector3::Distance(hit.position, c.source), 1e-4f);
        EXPECT_EQ(hit.mask, 1);  // the walkable area
    }
}

TEST_F(NavMeshBuildTest, Build_DropsIslandsSmallerThanTheMinimumRegionArea) {
    // A raised slab over the floor, left with (edge - 1.2) squared of walkable area (the agent
    // radius rounds up to three voxels).
    struct Case {
        float edge;
        bool kept;
    };
    // An edge of 3.0 leaves 1.8² = 3.24 m² and one of 2.4 leaves 1.2² = 1.44 m²; the minimum area
    // must lie between the two for both cases to hold.
    for (const Case c : {Case{3.0f, true}, Case{2.4f, false}}) {
        SCOPED_TRACE(::testing::Message() << "slab edge " << c.edge);
        TestWorld fresh;
        // The slab spans y = 2.5 to 3.0, so it is out of reach from the floor and forms a region
        // of its own.
        AddMesh({Floor(10.0f, 10.0f), Box({1.0f, 2.75f, 1.0f}, {c.edge, 0.5f, c.edge})});
        // The probe sits 0.05 m above the slab and reaches 0.2 m, so the floor 3 m below cannot
        // answer for it.
        EXPECT_EQ(OnMesh({1.0f, 3.05f, 1.0f}, 0.2f), c.kept);
    }
}

TEST_F(NavMeshBuildTest, Build_StepsUpToTheAgentClimbOnly) {
    struct Case {
        float step;
        NavMeshPathStatus status;
    };
    for (const Case c : {Case{0.3f, NavMeshPathStatus::PathComplete}, Case{0.6f, NavMeshPathStatus::PathPartial}}) {
        SCOPED_TRACE(::testing::Message() << "step " << c.step);
        TestWorld fresh;
        // Centred at half its height, the box rests on the floor with its top at `step`. It fills
        // the whole 10 m of depth, so the only way onto it is over the step.
        AddMesh({Floor(20.0f, 10.0f), Box({5.0f, c.step * 0.5f, 0.0f}, {6.0f, c.step, 10.0f})});
        NavMeshPath path;
        // A path that stops short still returns true, so the status is what tells the two cases
        // apart.
        ASSERT_TRUE(NavMesh::CalculatePath({-5.0f, 0.0f, 0.0f}, {5.0f, c.step, 0.0f}, NavMesh::AllAreas, path));
        EXPECT_EQ(path.status(), c.status);
    }
}

TEST_F(NavMeshBuildTest, Build_WalksOnlyUpwardFacesOfWalkableAreas) {
    // A 4 x 4 quad wound clockwise seen from above faces up; the other winding faces down.
    const std::vector<Vector3> quad = {{-2, 0, -2}, {-2, 0, 2}, {2, 0, 2}, {2, 0, -2}};
    struct Case {
        const char* name;
        NavMeshBuildSource source;
        bool walkable;
    };
    // Scaling x by -1 reverses the winding of the transformed points, so the mirrored quad stays
    // walkable only if the build takes the mirroring into account. Both boxes have their top at y
    // = 0, where the probe looks.
    const Case cases[] = {
        {"clockwise quad", NavMeshBuildSource::Mesh(Matrix4x4::identity, quad, {0, 1, 2, 0, 2, 3}), true},
        {"counter-clockwise quad", NavMeshBuildSource::Mesh(Matrix4x4::identity, quad, {0, 2, 1, 0, 3, 2}), false},
        {"mirrored clockwise quad",
         NavMeshBuildSource::Mesh(Matrix4x4::Scale({-1, 1, 1}), quad, {0, 1, 2, 0, 2, 3}), true},
        {"box of walkable area", Box({0, -0.5f, 0}, {4, 1, 4}), true},
        {"box of not-walkable area", Box({0, -0.5f, 0}, {4, 1, 4}, 1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld fresh;
        // The source under test is the only geometry in the mesh, so a hit can come from nothing
        // else.
        AddMesh({c.source});
        EXPECT_EQ(OnMesh({0.0f, 0.0f, 0.0f}), c.walkable);
    }
}

TEST_F(NavMeshBuildTest, CalculatePath_GoesRoundTheWall) {
    AddMesh(SplitRoom());
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-6.0f, 0.0f, 0.0f}, {6.0f, 0.0f, 0.0f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    // A straight line would have two corners; going round the wall takes at least one more.
    ASSERT_GE(path.corners().size(), 3u);
    EXPECT_NEAR(path.corners().front().x, -6.0f, 0.01f);
    EXPECT_NEAR(path.corners().back().x, 6.0f, 0.01f);
    // Round an end of the wall (|z| > 7 plus the agent radius), never through it.
    for (std::size_t i = 1; i < path.corners().size(); ++i) {
        const Vector3 a = path.corners()[i - 1], b = path.corners()[i];
        // Only a segment whose ends lie on different sides of x = 0 is examined, which also keeps
        // b.x - a.x from being zero in the division.
        if ((a.x < 0.0f) != (b.x < 0.0f)) {
            // Linear interpolation to x = 0: a segment from (-6, 0) to (6, 15) in x and z would
            // cross at 0 + 15 * 6 / 12 = 7.5.
            const float zAtWall = a.z + (b.z - a.z) * (0.0f - a.x) / (b.x - a.x);
            EXPECT_GT(std::abs(zAtWall), 7.4f);
        }
    }
    // Two equal legs by way of the wall's end at z = 7.5, about 19.2 m in all.
    const float aroundTheEnd = 2.0f * std::sqrt(6.0f * 6.0f + 7.5f * 7.5f);
    EXPECT_NEAR(PathLength(path), aroundTheEnd, 0.8f);
}

TEST_F(NavMeshBuildTest, CalculatePath_ReportsPartialAndInvalidPaths) {
    // The first floor ends at x = 5 and the second begins at x = 9, so no route joins them.
    AddMesh({Floor(10.0f, 10.0f), Floor(10.0f, 10.0f, {14.0f, 0.0f, 0.0f})});  // 4 m apart
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({0.0f, 0.0f, 0.0f}, {14.0f, 0.0f, 0.0f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    EXPECT_NEAR(path.corners().back().x, 4.5f, 0.25f);  // as near as the first floor gets

    // The start lies 35 m outside the floor. The path object still holds the partial result from
    // above, so this also checks that a failed call clears the old corners.
    EXPECT_FALSE(NavMesh::CalculatePath({0.0f, 0.0f, 40.0f}, {0.0f, 0.0f, 0.0f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners().empty());
}

TEST_F(NavMeshBuildTest, UpdateAsync_ReplacesTheMeshOnALaterFrame) {
    NavMeshData* data = AddMesh({Floor(10.0f, 10.0f)});
    const auto op = NavMeshBuilder::UpdateNavMeshDataAsync(*data, Settings(), {Floor(10.0f, 10.0f, {30, 0, 0})});
    int completions = 0;
    // Counts the calls, so that the frames run at the end can show that completion is announced
    // once and not repeated.
    op->completed.Add([&](AsyncOperation&) { ++completions; });
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(OnMesh({0, 0, 0}));  // the old mesh answers until the new one is in
    EXPECT_FALSE(OnMesh({30, 0, 0}));

    world.Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(OnMesh({0, 0, 0}));
    EXPECT_TRUE(OnMesh({30, 0, 0}));
    world.Frames(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(NavMeshBuildTest, UpdateAsync_OverALargeAreaKeepsTheOldMeshUntilEveryTileIsBuilt) {
    NavMeshData* data = AddMesh({Floor(10.0f, 10.0f)});
    const auto op = NavMeshBuilder::UpdateNavMeshDataAsync(*data, Settings(), {Floor(80.0f, 80.0f, {100, 0, 0})});
    int frames = 0;
    // The limit on frames turns a build that does not finish into a failed check instead of an
    // endless loop.
    while (!op->isDone() && frames < 100) {
        // Checked before each frame of the build: the old floor must still answer and no part of
        // the new one may show.
        EXPECT_TRUE(OnMesh({0, 0, 0}));
        EXPECT_FALSE(OnMesh({100, 0, 0}));
        world.Frame();
        ++frames;
    }
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(OnMesh({0, 0, 0}));
    // The new floor covers x from 60 to 140 and z from -40 to 40, so the points test its middle
    // and two opposite corners, 5 m in from the edges.
    for (const Vector3 p : {Vector3{65, 0, -35}, Vector3{100, 0, 0}, Vector3{135, 0, 35}}) EXPECT_TRUE(OnMesh(p));
}

TEST_F(NavMeshBuildTest, UpdateAsync_StartedInsideAFrameIsDoneOnTheNextOne) {
    NavMeshData* data = AddMesh({Floor(10.0f, 10.0f)});
    struct Starter : Behaviour {
        NavMeshData* data = nullptr;
        std::shared_ptr<AsyncOperation> op;
        int startedOn = 0;
        void Update() override {
            // Starts a single update; without this check every frame would start another one that
            // supersedes the last.
            if (op) return;
            op = NavMeshBuilder::UpdateNavMeshDataAsync(*data, Settings(), {Floor(10.0f, 10.0f, {30, 0, 0})});
            startedOn = Time::frameCount();
        }
    };
    GameObject* go = world.Create("starter");
    // The object is inactive while `data` is filled in, so the pointer is set before the component
    // starts to run.
    go->SetActive(false);
    auto* starter = go->AddComponent<Starter>();
    starter->data = data;
    go->SetActive(true);
    world.Frame();
    ASSERT_TRUE(starter->op);
    // The frame that started the update must not also finish it.
    EXPECT_FALSE(starter->op->isDone());
    world.Frame();
    EXPECT_TRUE(starter->op->isDone());
    // Compares frame numbers to pin completion to exactly one frame after the start.
    EXPECT_EQ(Time::frameCount(), starter->startedOn + 1);
}

TEST_F(NavMeshBuildTest, UpdateAsync_NewerUpdateSupersedesAndCancelKeepsTheMesh) {
    NavMeshData* data = AddMesh({Floor(10.0f, 10.0f)});
    const auto first = NavMeshBuilder::UpdateNavMeshDataAsync(*data, Settings(), {Floor(10, 10, {30, 0, 0})});
    const auto second = NavMeshBuilder::UpdateNavMeshDataAsync(*data, Settings(), {Floor(10, 10, {60, 0, 0})});
    world.Frame();
    // The superseded operation also reports done, so code waiting on it is not left hanging,
    // although its floor at x = 30 is not put in.
    EXPECT_TRUE(first->isDone());
    EXPECT_TRUE(second->isDone());
    EXPECT_FALSE(OnMesh({30, 0, 0}));
    EXPECT_TRUE(OnMesh({60, 0, 0}));

    const auto cancelled = NavMeshBuilder::UpdateNavMeshDataAsync(*data, Settings(), {Floor(10, 10, {90, 0, 0})});
    NavMeshBuilder::Cancel(*data);
    // Cancelling does not complete the operation on the spot; that happens in the next frame, and
    // the mesh from the second update stays.
    EXPECT_FALSE(cancelled->isDone());
    world.Frame();
    EXPECT_TRUE(cancelled->isDone());
    EXPECT_TRUE(OnMesh({60, 0, 0}));
    EXPECT_FALSE(OnMesh({90, 0, 0}));
}

TEST_F(NavMeshBuildTest, RemovedDataIsNoLongerQueried) {
    // release() gives up the builder's ownership and Adopt receives the raw pointer, so the data
    // has one owner throughout.
    auto* data = static_cast<NavMeshData*>(
        Resources::Adopt(NavMeshBuilder::BuildNavMeshData(Settings(), {Floor(10.0f, 10.0f)}).release()));
    EXPECT_FALSE(OnMesh({0, 0, 0}));  // built but not placed
    NavMeshDataInstance instance = NavMesh::AddNavMeshData(data);
    EXPECT_TRUE(instance.valid());
    EXPECT_TRUE(OnMesh({0, 0, 0}));
    NavMesh::RemoveNavMeshData(instance);
    // Removal also invalidates the handle the test holds, and the query below changes without a
    // frame.
    EXPECT_FALSE(instance.valid());
    EXPECT_FALSE(OnMesh({0, 0, 0}));
}

}  // namespace
