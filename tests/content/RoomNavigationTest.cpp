/*
 * Loads each room of the catalogue in turn and asks the navigation mesh for a path from the room's
 * spawn point to its exits, its enemies and their patrol points. The fixture loads a room and
 * waits for its mesh; the path check then returns an empty string or a sentence saying what stops
 * the walk, so a failed comparison prints the reason. Level, active room and mesh are reached
 * through static calls, so rooms are checked one after another, and a level's first room has to be
 * loaded before its others.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/TestWorld.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/Game/Scripts/Enemy/BaseEnemyBehavior.h"
#include "game/Game/Scripts/LevelSystem/ActiveRoom.h"
#include "game/Game/Scripts/LevelSystem/ExitPointBehaviour.h"
#include "game/Game/Scripts/LevelSystem/LevelController.h"
#include "game/Game/Scripts/LevelSystem/LevelData.h"
#include "game/Game/Scripts/LevelSystem/LevelsDatabase.h"
#include "game/Game/Scripts/LevelSystem/NavMeshController.h"
#include "game/Game/Scripts/LevelSystem/PhysicsHelper.h"
#include "game/Game/Scripts/LevelSystem/WorldData.h"
#include "support/GameScene.h"

using namespace Vornay;
using engine::Vector3;

namespace {

// The player's body: paths must leave it room past walls and crates.
constexpr float kPlayerRadius = 0.5f;
// Height of the sphere casts along a path. With the cast radius of 0.4 used below, the sphere
// spans 0.1 to 0.9 and so stays off a floor at height 0.
constexpr float kBodyHeight = 0.5f;

// Every room of the shipped catalogue, loaded by the level controller into the game scene as play
// loads it, with its navigation mesh rebuilt.
class RoomNavigation : public ::testing::Test {
protected:
    // Room 0 goes through a full level load; a later index replaces only the active room. The
    // world and level arguments are used for room 0 alone, so that room must come first.
    bool LoadRoom(int worldIndex, int levelIndex, int roomIndex) {
        if (roomIndex == 0) {
            LevelController::UnloadLevel();
            LevelController::LoadLevel(worldIndex, levelIndex);
        } else {
            ActiveRoom::Unload();
            // Reset before the next room loads, so that the wait below is for the new room's mesh
            // rather than met by the previous one's.
            NavMeshController::Reset();
            LevelController::LoadRoom(roomIndex);
        }
        return world.RunUntil([] { return NavMeshController::IsNavMeshCalculated(); }, 120);
    }

    engine::TestWorld world;
    test_support::GameDataFolder data;
};

std::string Text(const Vector3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.z) + ")";
}

// Empty when a body can walk from `from` to within `reach` of `to` along the mesh; else what stops it.
std::string WalkProblem(const Vector3& from, const Vector3& to, float reach) {
    engine::NavMeshPath path;
    // The check for no corners also guards the front() and back() calls below, which need at least
    // one.
    if (!engine::NavMesh::CalculatePath(from, to, engine::NavMesh::AllAreas, path) || path.corners().empty()) {
        return "no path from " + Text(from) + " to " + Text(to);
    }
    const Vector3 start = path.corners().front();
    // Heights are dropped, so only the distance over the ground counts. A path that begins more
    // than 0.5 away means the starting point itself is not on walkable ground.
    if (Vector3::Distance(Vector3(start.x, 0.0f, start.z), Vector3(from.x, 0.0f, from.z)) > kPlayerRadius) {
        return "the walk from " + Text(from) + " starts away from it, at " + Text(start);
    }
    const Vector3 end = path.corners().back();
    if (Vector3::Distance(Vector3(end.x, 0.0f, end.z), Vector3(to.x, 0.0f, to.z)) > reach) {
        return "the path to " + Text(to) + " ends at " + Text(end);
    }
    // Each straight leg of the path is clear of walls and crates for a body of the player's width.
    const engine::LayerMask obstacles = 1 << PhysicsHelper::LAYER_OBSTACLE;
    for (std::size_t i = 1; i < path.corners().size(); ++i) {
        Vector3 a = path.corners()[i - 1];
        Vector3 b = path.corners()[i];
        // Both ends are set to one height before the subtraction, which keeps the leg and its cast
        // level.
        a.y = b.y = kBodyHeight;
        const Vector3 leg = b - a;
        // A leg of almost no length has no usable direction to cast along.
        if (leg.magnitude() < 1e-4f) continue;
        engine::RaycastHit hit;
        // The sphere has a radius of 0.5 * 0.8 = 0.4, so a path that passes a wall at exactly the
        // body's radius is not reported as a hit.
        if (engine::Physics::SphereCast(a, kPlayerRadius * 0.8f, leg.normalized(), hit, leg.magnitude(), obstacles,
                                        engine::QueryTriggerInteraction::Ignore)) {
            return "the path to " + Text(to) + " runs into " + hit.collider->gameObject()->name() + " between " +
                   Text(a) + " and " + Text(b);
        }
    }
    return {};
}

TEST_F(RoomNavigation, EveryRoomLeadsFromItsSpawnPointToItsExitAndToEveryEnemy) {
    test_support::LoadGameScene(world);
    ASSERT_TRUE(world.RunUntil([] { return LevelController::IsLevelLoaded(); }, 10));
    LevelsDatabase* catalogue = LevelController::LevelsDatabase();
    ASSERT_NE(catalogue, nullptr);

    int rooms = 0;
    for (int w = 0; w < catalogue->GetWorldsAmount(); ++w) {
        WorldData* worldData = catalogue->GetWorld(w);
        for (int l = 0; l < static_cast<int>(worldData->levels.size()); ++l) {
            const LevelData& level = worldData->levels[static_cast<std::size_t>(l)];
            for (int r = 0; r < static_cast<int>(level.rooms.size()); ++r) {
                SCOPED_TRACE("world " + std::to_string(w + 1) + ", level " + std::to_string(l + 1) + ", room " +
                             std::to_string(r + 1));
                ASSERT_TRUE(LoadRoom(w, l, r));
                ++rooms;
                const RoomData& room = level.rooms[static_cast<std::size_t>(r)];
                const Vector3 spawn = room.spawnPoint;

                // Last rooms of boss levels have no exit: the room ends with its boss.
                for (ExitPointBehaviour* exit : ActiveRoom::ExitPoints()) {
                    auto* trigger = exit->GetComponent<engine::BoxCollider>();
                    ASSERT_NE(trigger, nullptr);
                    // The scale turns the collider's own size into world size. Taking the shorter
                    // side is the strict choice: a trigger of 4 by 2 gives a reach of 2 * 0.5 +
                    // 0.5 = 1.5.
                    const Vector3 size = Vector3::Scale(trigger->size(), exit->transform()->lossyScale());
                    // Walking into the trigger: the body reaches its footprint.
                    const float reach = std::min(size.x, size.z) * 0.5f + kPlayerRadius;
                    EXPECT_EQ(WalkProblem(spawn, exit->transform()->position(), reach), "");
                }
                const auto enemies = ActiveRoom::Enemies();
                EXPECT_EQ(enemies.size(), room.enemyEntities.size());
                for (BaseEnemyBehavior* enemy : enemies) {
                    EXPECT_EQ(WalkProblem(spawn, enemy->transform()->position(), kPlayerRadius * 2.0f), "")
                        << enemy->gameObject()->name();
                }
                // Patrols stay on walkable ground the player can reach.
                for (const EnemyEntityData& entity : room.enemyEntities) {
                    for (const Vector3& point : entity.pathPoints) {
                        EXPECT_EQ(WalkProblem(spawn, point, kPlayerRadius * 2.0f), "") << "patrol point";
                    }
                }
            }
        }
    }
    // An empty catalogue would skip every check above, so the count keeps the test from passing on
    // nothing.
    EXPECT_GE(rooms, 6);
}

}  // namespace
