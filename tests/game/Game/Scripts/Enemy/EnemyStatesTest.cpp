/*
 * Drives the enemy's movement and attack states by hand and checks where the enemy goes and when a
 * state ends. Most tests build a fixture holding a world, a floor, a player and a test enemy, then
 * construct a state on that enemy. Where time matters, a test alternates a world frame with the
 * state's own OnUpdate, because here the test is what updates the state. The reload test sets up
 * its own world, since it needs a range enemy instead of the test kind.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/TestWorld.h"
#include "engine/math/Matrix4x4.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshData.h"
#include "game/Game/Scripts/Enemy/Kinds/RangeEnemyBehaviour.h"
#include "game/Game/Scripts/Enemy/States/AimAndAttackState.h"
#include "game/Game/Scripts/Enemy/States/FleeingState.h"
#include "game/Game/Scripts/Enemy/States/FollowingState.h"
#include "game/Game/Scripts/Enemy/States/PatrollingState.h"
#include "EnemyTestKit.h"

using namespace Vornay;
using namespace enemytest;
using engine::Vector3;

namespace {

// The box is one unit thick and centred at y -0.5, so its top lies at y 0, where the enemy is
// placed. A size of 30 spans -15 to 15 on x and z, which leaves room for the player at z 12.
void AddFloor(float size) {
    engine::NavMeshBuildSettings settings;
    settings.voxelSize = 0.2f;
    const auto floor = engine::NavMeshBuildSource::Box(engine::Matrix4x4::Translate({0.0f, -0.5f, 0.0f}),
                                                       {size, 1.0f, size}, 0);
    auto* data = static_cast<engine::NavMeshData*>(
        engine::Resources::Adopt(engine::NavMeshBuilder::BuildNavMeshData(settings, {floor}).release()));
    engine::NavMesh::AddNavMeshData(data);
}

struct Fixture {
    engine::TestWorld world;
    TestEnemy* enemy = nullptr;
    engine::GameObject* player = nullptr;

    // Stats are set before Initialise, and the floor is added before the enemy is told about the
    // mesh. The player starts 12 units away, beyond the plain stats' vision range of 10 and attack
    // distance of 8.
    explicit Fixture(bool withMesh = true) {
        AddScheduler(world);
        if (withMesh) AddFloor(30.0f);
        player = world.Create("Player");
        player->transform()->SetPosition({0.0f, 0.0f, 12.0f});
        enemy = MakeEnemy<TestEnemy>();
        enemy->SetStats(PlainStats(100.0f));
        enemy->Initialise();
        // No room is loaded, so nobody reports the floor's mesh: tell the enemy as the room would.
        enemy->OnNavMeshUpdated();
        enemy->AimAt(player->transform());
        world.Frame();
    }
};

TEST(PatrollingState, WalksATwoPointPathPausingAtEachPoint) {
    Fixture f;
    f.enemy->patrollingPoints = {{4.0f, 0.0f, 0.0f}, {-4.0f, 0.0f, 0.0f}};
    PatrollingState patrol(f.enemy);
    patrol.OnStart();
    EXPECT_FALSE(patrol.IsStationary());
    auto step = [&] {
        f.world.Frame();
        patrol.OnUpdate();
    };
    // Reaches point 0, then waits the idle time before heading for point 1.
    for (int i = 0; i < 600 && patrol.PointId() == 0; ++i) step();
    // The loop above also stops after 600 frames, so a patrol that never arrives fails here and
    // cannot hang the run.
    ASSERT_EQ(patrol.PointId(), 1);
    // The point id has already advanced although the pause is still to come, so this is also the
    // spot the enemy must hold.
    const Vector3 reached = f.enemy->Position();
    EXPECT_LT(Vector3::Distance(reached, {4.0f, 0.0f, 0.0f}), 1.0f);
    for (int i = 0; i < 60; ++i) step();  // 1 s of the 1.5 s pause
    EXPECT_LT(Vector3::Distance(f.enemy->Position(), reached), 0.5f);
    // The path back is about 8 units, roughly 4 s at speed 2.1, so 900 frames leave a wide margin.
    for (int i = 0; i < 900 && patrol.PointId() == 1; ++i) step();
    EXPECT_EQ(patrol.PointId(), 0);  // looped back
    EXPECT_LT(f.enemy->Position().x, -3.0f);
    patrol.OnEnd();
}

TEST(PatrollingState, AOnePointPathUnderTheEnemyStandsStill) {
    Fixture f;
    f.enemy->patrollingPoints = {{0.5f, 0.0f, 0.0f}};
    PatrollingState patrol(f.enemy);
    patrol.OnStart();
    EXPECT_TRUE(patrol.IsStationary());
    for (int i = 0; i < 30; ++i) {
        f.world.Frame();
        patrol.OnUpdate();
    }
    EXPECT_LT(Vector3::Distance(f.enemy->Position(), Vector3::zero), 0.01f);
}

TEST(FollowingState, RepathsOnlyAfterThePlayerMovedHalfAUnit) {
    Fixture f;
    FollowingState follow(f.enemy);
    follow.OnStart();
    f.world.Frame();
    EXPECT_LT(Vector3::Distance(f.enemy->NavMeshAgent()->destination(), {0.0f, 0.0f, 12.0f}), 0.01f);
    f.player->transform()->SetPosition({0.4f, 0.0f, 12.0f});
    follow.OnUpdate();
    EXPECT_LT(Vector3::Distance(f.enemy->NavMeshAgent()->destination(), {0.0f, 0.0f, 12.0f}), 0.01f);
    // The half unit counts from the last destination, not from the last update: this step adds
    // only 0.2, but the total of 0.6 triggers the new path.
    f.player->transform()->SetPosition({0.6f, 0.0f, 12.0f});
    follow.OnUpdate();
    EXPECT_NEAR(f.enemy->NavMeshAgent()->destination().x, 0.6f, 0.05f);
    follow.OnEnd();
}

TEST(FleeingState, PicksAPointOutOfAttackRangeOrStaysWithoutAMesh) {
    Fixture f;
    FleeingState flee(f.enemy);
    bool found = false;
    const Vector3 p = flee.GetRandomPoint(found);
    EXPECT_TRUE(found);
    EXPECT_GT(Vector3::Distance(p, f.player->transform()->position()), f.enemy->Stats()->AttackDistance());

    Fixture bare(false);
    FleeingState stuck(bare.enemy);
    // The flag is still true from the first call, so the check below proves that a failed search
    // writes false to it.
    const Vector3 q = stuck.GetRandomPoint(found);
    EXPECT_FALSE(found);
    EXPECT_EQ(q, bare.enemy->Position());
}

TEST(AimAndAttackState, AttacksOnceJustAfterTheAimTime) {
    Fixture f;
    f.enemy->Stats()->aimDuration = 2.0f;
    AimAndAttackState aim(f.enemy);
    aim.OnStart();
    int frames = 0;
    while (f.enemy->attacks == 0 && frames < 300) {
        f.world.Frame();
        aim.OnUpdate();
        ++frames;
    }
    // At 60 frames a second the attack is due near frame 120, and the tolerance allows three
    // frames either way.
    EXPECT_NEAR(frames / 60.0f, 2.0f, 0.05f);
    // Another 5 s is more than two aim times, long enough for a wrongly repeated attack to show.
    for (int i = 0; i < 300; ++i) {
        f.world.Frame();
        aim.OnUpdate();
    }
    EXPECT_EQ(f.enemy->attacks, 1);
    EXPECT_FALSE(aim.IsFinished);
    // The test enemy's Attack only counts, so the test must raise the end of the attack itself.
    f.enemy->InvokeOnAttackFinished();
    EXPECT_TRUE(aim.IsFinished);
    aim.OnEnd();
}

TEST(AimAndAttackState, AReloadingPistolFinishesOnTheReloadNotTheShot) {
    engine::TestWorld world;
    AddScheduler(world);
    auto* pistol = MakeEnemy<RangeEnemyBehaviour>();
    pistol->canReload = true;
    AimAndAttackState aim(pistol);
    aim.OnStart();
    pistol->InvokeOnAttackFinished();
    EXPECT_FALSE(aim.IsFinished);
    pistol->InvokeOnReloadFinished();
    EXPECT_TRUE(aim.IsFinished);
    aim.OnEnd();
}

}  // namespace
