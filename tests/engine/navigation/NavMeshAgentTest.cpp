/*
 * Puts an agent on small built meshes and checks, frame by frame, where it stands, how fast it
 * goes and what it reports about its path. In most tests the mesh goes in first, the agent is
 * spawned on it and configured, and SetDestination files a request that the next world.Frame()
 * plans and starts to walk. Results of Warp and Move are read before a frame has run, because they
 * act at once. The other route in is a direct write to the transform, which the agent picks up
 * during its next update and holds to the mesh.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "NavTestScene.h"

using namespace engine;
using namespace navtest;

namespace {

class NavMeshAgentTest : public ::testing::Test {
protected:
    TestWorld world;
    LogCapture log;
};

// Walks the agent until it has stopped at the end of its path (or the frames run out), checking
// on every frame that it never passes through the wall of the split room.
int WalkSplitRoom(TestWorld& world, NavMeshAgent* agent, float& topSpeed) {
    topSpeed = 0.0f;
    int frames = 0;
    Vector3 last = agent->transform()->position();
    // Thirty frames make half a second here, so 1200 frames allow 20 s for a walk that needs about
    // six.
    for (; frames < 1200; ++frames) {
        world.Frame();
        const Vector3 p = agent->transform()->position();
        // A change of sign in x between two frames means the agent has just passed the wall's
        // plane, and that is allowed only beyond the wall's ends at |z| = 7.
        if ((last.x < 0.0f) != (p.x < 0.0f)) {
            EXPECT_GT(std::abs(p.z), 7.0f) << "crossed the wall at " << p;
        }
        topSpeed = std::max(topSpeed, agent->velocity().magnitude());
        last = p;
        // All three conditions are needed: the remaining distance says nothing useful while a path
        // is pending, and an agent inside its stopping distance may still be braking.
        if (!agent->pathPending() && agent->remainingDistance() <= agent->stoppingDistance() &&
            agent->velocity().sqrMagnitude() == 0.0f) {
            break;
        }
    }
    // Leaving by the break skips the increment, so 1200 comes back only when the frames ran out.
    return frames;
}

TEST_F(NavMeshAgentTest, WalksRoundTheWallAndStopsWithinStoppingDistance) {
    struct Case {
        float stoppingDistance;
        bool autoBraking;
    };
    for (const Case c : {Case{0.0f, true}, Case{1.5f, true}, Case{0.0f, false}, Case{1.5f, false}}) {
        SCOPED_TRACE(::testing::Message() << "stopping " << c.stoppingDistance << " braking " << c.autoBraking);
        // Declared inside the loop, so that each case has its own world and that world is gone
        // before the next case starts.
        TestWorld fresh;
        AddMesh(SplitRoom());
        NavMeshAgent* agent = SpawnAgent({-6.0f, 0.0f, 0.0f});
        agent->SetStoppingDistance(c.stoppingDistance);
        agent->SetAutoBraking(c.autoBraking);
        const Vector3 goal{6.0f, 0.0f, 0.0f};
        ASSERT_TRUE(agent->SetDestination(goal));
        float topSpeed = 0.0f;
        const int frames = WalkSplitRoom(fresh, agent, topSpeed);
        EXPECT_LT(frames, 1200);
        const Vector3 end = agent->transform()->position();
        // The limit is 0.05 m for a stopping distance of 0 and 1.55 m for 1.5, with braking or
        // without.
        EXPECT_LE(PlanarDistance(end, goal), c.stoppingDistance + 0.05f);
        if (c.stoppingDistance > 0.0f) {
            EXPECT_GT(PlanarDistance(end, goal), 0.5f);  // stopped short
        }
        EXPECT_NEAR(end.y, 0.0f, 0.01f);
        EXPECT_LE(topSpeed, agent->speed() + 1e-3f);
        EXPECT_GT(topSpeed, agent->speed() * 0.95f);
        // The walk went round the wall: nearly 19.2 m at 3.5 m/s.
        EXPECT_GT(frames * TestWorld::kDefaultDelta, 19.0f / agent->speed());
        EXPECT_TRUE(agent->hasPath());
        world.Frames(30);
        EXPECT_EQ(agent->transform()->position(), end);  // it stays put
    }
}

TEST_F(NavMeshAgentTest, PathIsPendingUntilTheAgentsNextUpdate) {
    AddMesh(SplitRoom());
    NavMeshAgent* agent = SpawnAgent({-6.0f, 0.0f, 0.0f});
    EXPECT_FALSE(agent->hasPath());
    // Without a path the distance is 0, not infinity, so a distance of 0 alone does not prove that
    // the agent has arrived.
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    ASSERT_TRUE(agent->SetDestination({6.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(agent->pathPending());
    // Infinity while pending keeps a test of remainingDistance against stoppingDistance from
    // reporting an arrival before the path is known.
    EXPECT_TRUE(std::isinf(agent->remainingDistance()));
    world.Frame();
    EXPECT_FALSE(agent->pathPending());
    EXPECT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    // The range of 18.4 to 20 m rules out the straight 12 m line through the wall.
    EXPECT_NEAR(agent->remainingDistance(), 19.2f, 0.8f);
    EXPECT_NEAR(agent->destination().x, 6.0f, 0.01f);

    agent->ResetPath();
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
}

TEST_F(NavMeshAgentTest, AcceleratesAtItsRateAndTurnsAtItsAngularSpeed) {
    AddMesh({Floor(40.0f, 40.0f)});
    NavMeshAgent* agent = SpawnAgent({0.0f, 0.0f, 0.0f});
    agent->SetAcceleration(2.0f);
    agent->SetAngularSpeed(90.0f);
    // The starting rotation is fixed because the yaw checks below count from it: +x lies 90
    // degrees to the right of +z.
    agent->transform()->SetRotation(Quaternion::identity);  // facing +z
    ASSERT_TRUE(agent->SetDestination({15.0f, 0.0f, 0.0f}));  // to the right
    world.Frames(30);
    EXPECT_NEAR(agent->velocity().magnitude(), 1.0f, 0.05f);  // 2 m/s² for half a second
    // The desired velocity is already at full speed while the actual one is still climbing at 2
    // m/s².
    EXPECT_NEAR(agent->desiredVelocity().magnitude(), agent->speed(), 1e-3f);
    // 90 degrees per second for half a second gives 45.
    EXPECT_NEAR(agent->transform()->eulerAngles().y, 45.0f, 1.0f);
    world.Frames(30);
    // The second half second completes the turn, and the narrow tolerance shows that it ends at
    // the target heading without running past it.
    EXPECT_NEAR(agent->transform()->eulerAngles().y, 90.0f, 0.1f);
}

TEST_F(NavMeshAgentTest, StoppedAgentKeepsItsPathAndStands) {
    AddMesh({Floor(40.0f, 40.0f)});
    NavMeshAgent* agent = SpawnAgent({0.0f, 0.0f, 0.0f});
    ASSERT_TRUE(agent->SetDestination({15.0f, 0.0f, 0.0f}));
    world.Frames(60);
    // After one second the agent has gone under 3.5 m of the 15 m, so the standstill checked below
    // comes from the stop and not from arriving.
    agent->SetIsStopped(true);
    world.Frames(60);  // brakes at 8 m/s² from 3.5 m/s, well within a second
    const Vector3 stoodAt = agent->transform()->position();
    world.Frames(10);
    EXPECT_EQ(agent->transform()->position(), stoodAt);
    EXPECT_EQ(agent->velocity().magnitude(), 0.0f);
    EXPECT_TRUE(agent->hasPath());
    agent->SetIsStopped(false);
    // No new SetDestination is made: the kept path is enough for the agent to walk on.
    world.Frames(10);
    EXPECT_GT(agent->transform()->position().x, stoodAt.x);
}

TEST_F(NavMeshAgentTest, WarpedOffTheMeshTheAgentRefusesDestinationsWithTheEnginesError) {
    AddMesh({Floor(10.0f, 10.0f)});
    NavMeshAgent* agent = SpawnAgent({0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->Warp({100.0f, 0.0f, 100.0f}));
    EXPECT_FALSE(agent->isOnNavMesh());
    // Warp returned false, yet the object was moved: failing means that no mesh was found there,
    // not that the request was ignored.
    EXPECT_EQ(agent->transform()->position(), (Vector3{100.0f, 0.0f, 100.0f}));
    EXPECT_FALSE(agent->SetDestination({1.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(log.Contains("\"SetDestination\" can only be called on an active agent that has been placed on a NavMesh."));
    // One error in total, so the failed Warp itself logged none.
    EXPECT_EQ(log.CountOf(LogType::Error), 1);
    // Running frames shows that an agent off the mesh stays where it was put and is not drawn back
    // to the floor.
    world.Frames(5);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_EQ(agent->transform()->position(), (Vector3{100.0f, 0.0f, 100.0f}));

    // The target is 0.5 m above the floor, near enough to be placed, and the height is then
    // brought down to the mesh.
    EXPECT_TRUE(agent->Warp({2.0f, 0.5f, 2.0f}));
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_NEAR(agent->transform()->position().y, 0.0f, 0.01f);
    EXPECT_TRUE(agent->SetDestination({-2.0f, 0.0f, -2.0f}));

    // A disabled agent counts as off the mesh although it stands over it, and a destination is
    // refused with a second error.
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(log.CountOf(LogType::Error), 2);
}

TEST_F(NavMeshAgentTest, WarpDropsThePathAndPlacesAtOnce) {
    AddMesh({Floor(20.0f, 20.0f)});
    NavMeshAgent* agent = SpawnAgent({0.0f, 0.0f, 0.0f});
    ASSERT_TRUE(agent->SetDestination({8.0f, 0.0f, 0.0f}));
    world.Frames(10);
    ASSERT_TRUE(agent->Warp({-5.0f, 1.0f, 3.0f}));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_NEAR(PlanarDistance(agent->transform()->position(), {-5.0f, 0.0f, 3.0f}), 0.0f, 1e-4f);
    EXPECT_EQ(agent->velocity(), Vector3::zero);
    // Ten more frames show that the old goal at x = 8 no longer pulls on the agent.
    world.Frames(10);
    EXPECT_NEAR(PlanarDistance(agent->transform()->position(), {-5.0f, 0.0f, 3.0f}), 0.0f, 1e-4f);

    // Non-finite requests are refused and change nothing.
    const float nan = std::nanf("");
    EXPECT_FALSE(agent->Warp({nan, 0.0f, 0.0f}));
    EXPECT_FALSE(agent->SetDestination({0.0f, nan, 0.0f}));
    agent->Move({nan, 0.0f, 0.0f});
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->hasPath());
    EXPECT_NEAR(PlanarDistance(agent->transform()->position(), {-5.0f, 0.0f, 3.0f}), 0.0f, 1e-4f);
}

TEST_F(NavMeshAgentTest, WrittenTransformSticksAndTheAgentGoesOnFromThere) {
    AddMesh(SplitRoom());
    NavMeshAgent* agent = SpawnAgent({-6.0f, 0.0f, 0.0f});
    ASSERT_TRUE(agent->SetDestination({6.0f, 0.0f, -4.0f}));
    world.Frames(10);
    // Moved by game code onto the far side: the agent follows and walks on from there.
    agent->transform()->SetPosition({6.0f, 0.0f, 4.0f});
    world.Frame();
    const Vector3 afterSync = agent->transform()->position();
    // The allowance of 0.2 m covers the step the agent may take in the same frame, about 0.06 m at
    // 3.5 m/s.
    EXPECT_LT(PlanarDistance(afterSync, {6.0f, 0.0f, 4.0f}), 0.2f);
    EXPECT_TRUE(agent->hasPath());
    // From z = 4 to z = -4 is 8 m, so the path must have been planned from the new place.
    EXPECT_LT(agent->remainingDistance(), 8.1f);  // straight down, not back round the wall
    // Four seconds are ample for 8 m at 3.5 m/s.
    world.Frames(240);
    EXPECT_LT(PlanarDistance(agent->transform()->position(), {6.0f, 0.0f, -4.0f}), 0.05f);

    // Into the wall: held at the nearest point of the mesh.
    agent->ResetPath();
    agent->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    world.Frame();
    const Vector3 held = agent->transform()->position();
    // The absolute value accepts either side, since both faces of the wall are equally near to x =
    // 0.
    EXPECT_GE(std::abs(held.x), 0.6f);
    EXPECT_LE(std::abs(held.x), 0.9f);
    EXPECT_TRUE(agent->isOnNavMesh());
}

TEST_F(NavMeshAgentTest, TransformDrivenAgentIsHeldOnTheMesh) {
    // As the player character: game code moves the object, the agent keeps it on the mesh.
    AddMesh({Floor(10.0f, 10.0f)});
    NavMeshAgent* agent = SpawnAgent({0.0f, 0.0f, 0.0f});
    for (int i = 0; i < 120; ++i) {
        // The step is added to the position the agent has already corrected, so the pushes do not
        // pile up to 12 m beyond the edge.
        agent->transform()->SetPosition(agent->transform()->position() + Vector3{0.1f, 0.0f, 0.0f});
        world.Frame();
    }
    // The floor ends at x = 5 and the agent's radius takes 0.5 off; the tolerance is for the
    // rounding to voxels.
    EXPECT_NEAR(agent->transform()->position().x, 4.5f, 0.21f);
    EXPECT_TRUE(agent->isOnNavMesh());
}

TEST_F(NavMeshAgentTest, AgentEnabledBeforeTheMeshExistsIsPlacedOnceItIsBuilt) {
    NavMeshAgent* agent = SpawnAgent({1.0f, 0.0f, 1.0f});
    EXPECT_FALSE(agent->isOnNavMesh());
    world.Frame();
    auto* data = static_cast<NavMeshData*>(Resources::Adopt(new NavMeshData()));
    NavMesh::AddNavMeshData(data);  // empty until the build is done
    const auto op = NavMeshBuilder::UpdateNavMeshDataAsync(*data, Settings(), {Floor(10.0f, 10.0f)});
    EXPECT_FALSE(agent->isOnNavMesh());
    world.Frame();
    ASSERT_TRUE(op->isDone());
    // The agent was placed by the frame that finished the build, without a call from the test.
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(agent->SetDestination({-3.0f, 0.0f, -3.0f}));
}

TEST_F(NavMeshAgentTest, AgentsOnARebuiltMeshReplanTheirPaths) {
    NavMeshData* data = AddMesh({Floor(20.0f, 20.0f)});
    NavMeshAgent* agent = SpawnAgent({-6.0f, 0.0f, 0.0f});
    ASSERT_TRUE(agent->SetDestination({6.0f, 0.0f, 0.0f}));
    world.Frame();
    EXPECT_NEAR(agent->remainingDistance(), 12.0f, 0.3f);
    NavMeshBuilder::UpdateNavMeshDataAsync(*data, Settings(), SplitRoom());
    // Two frames leave room for the new mesh to go in and for the agent to plan again to the
    // destination it kept.
    world.Frames(2);
    EXPECT_TRUE(agent->hasPath());
    EXPECT_GT(agent->remainingDistance(), 17.0f);  // now round the wall
}

TEST_F(NavMeshAgentTest, UpdatePositionOffLeavesTheTransformToTheGame) {
    AddMesh({Floor(20.0f, 20.0f)});
    NavMeshAgent* agent = SpawnAgent({0.0f, 0.0f, 0.0f});
    agent->SetUpdatePosition(false);
    agent->SetUpdateRotation(false);
    ASSERT_TRUE(agent->SetDestination({5.0f, 0.0f, 0.0f}));
    world.Frames(30);
    EXPECT_EQ(agent->transform()->position(), Vector3::zero);
    EXPECT_EQ(agent->transform()->rotation(), Quaternion::identity);
    // The simulation runs on in nextPosition while the transform stays behind at the origin.
    EXPECT_GT(agent->nextPosition().x, 0.5f);
    agent->SetUpdatePosition(true);
    // Once updating is on again, a single frame brings the transform to the simulated position.
    world.Frame();
    EXPECT_GT(agent->transform()->position().x, 0.5f);
}

TEST_F(NavMeshAgentTest, MoveSlidesAlongTheMeshAndKeepsThePath) {
    AddMesh({Floor(10.0f, 10.0f)});
    NavMeshAgent* agent = SpawnAgent({3.0f, 0.0f, 0.0f});
    ASSERT_TRUE(agent->SetDestination({-3.0f, 0.0f, 0.0f}));
    world.Frame();
    // Move takes effect within the call, so the position is read without running a frame.
    agent->Move({0.0f, 0.0f, 1.0f});
    EXPECT_NEAR(agent->transform()->position().z, 1.0f, 1e-3f);
    agent->Move({5.0f, 0.0f, 0.0f});  // beyond the edge
    // The full step would end near x = 8; it is cut off at the walkable edge, 5 - 0.5.
    EXPECT_NEAR(agent->transform()->position().x, 4.5f, 0.21f);
    EXPECT_TRUE(agent->hasPath());
}

TEST_F(NavMeshAgentTest, AgentsDoNotWalkThroughEachOther) {
    // Head-on along a corridor 5 m wide, and a third standing in the middle.
    AddMesh({Floor(30.0f, 5.0f)});
    // All three stand on the line z = 0, so neither walker can arrive without going round the idle
    // agent and the other walker. The centres have 5 - 2 * 0.5 = 4 m of width to do it in.
    NavMeshAgent* a = SpawnAgent({-10.0f, 0.0f, 0.0f}, "a");
    NavMeshAgent* b = SpawnAgent({10.0f, 0.0f, 0.0f}, "b");
    NavMeshAgent* idle = SpawnAgent({0.0f, 0.0f, 0.0f}, "idle");
    ASSERT_TRUE(a->SetDestination({10.0f, 0.0f, 0.0f}));
    ASSERT_TRUE(b->SetDestination({-10.0f, 0.0f, 0.0f}));
    float closest = 100.0f;
    for (int i = 0; i < 900; ++i) {
        world.Frame();
        const Vector3 pa = a->transform()->position(), pb = b->transform()->position(),
                      pi = idle->transform()->position();
        // Keeps the smallest gap of the three pairs over all frames, so that a brief overlap is
        // caught even if the agents separate again.
        closest = std::min({closest, PlanarDistance(pa, pb), PlanarDistance(pa, pi), PlanarDistance(pb, pi)});
    }
    EXPECT_GT(closest, 0.8f);  // two radii of 0.5, with a little give while they push past
    EXPECT_LT(PlanarDistance(a->transform()->position(), {10.0f, 0.0f, 0.0f}), 0.6f);
    EXPECT_LT(PlanarDistance(b->transform()->position(), {-10.0f, 0.0f, 0.0f}), 0.6f);
}

}  // namespace
