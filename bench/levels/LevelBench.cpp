/*
 * Times four pieces of level work: splitting a level's rewards between rooms, loading a room
 * together with its navigation rebuild, loading a room alone, and running one frame of a loaded
 * room. The three room benchmarks build a fixture that prepares a world, the settings and the
 * room's data once, then spawns that data into ActiveRoom on request. ActiveRoom and
 * NavMeshController are reached through static calls, so a loop that loads again first unloads,
 * with the timer paused.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/assets/Registration.h"
#include "engine/assets/Resources.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/TestWorld.h"
#include "engine/math/Quaternion.h"
#include "engine/math/RandomStream.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/Game/Scripts/Camera/CameraController.h"
#include "game/Game/Scripts/DropAndChests/Drop.h"
#include "game/Game/Scripts/DropAndChests/InGameChestBehavior.h"
#include "game/Game/Scripts/DropAndChests/ItemDropBehaviour.h"
#include "game/Game/Scripts/Enemy/BaseEnemyBehavior.h"
#include "game/Game/Scripts/Enemy/EnemyData.h"
#include "game/Game/Scripts/LevelSystem/ActiveRoom.h"
#include "game/Game/Scripts/LevelSystem/GameSettings.h"
#include "game/Game/Scripts/LevelSystem/LevelController.h"
#include "game/Game/Scripts/LevelSystem/NavMeshController.h"
#include "game/Modules/PoolManager/PoolManager.h"
#include "game/Modules/Tween/Tween.h"

namespace {

using namespace Vornay;

// An enemy that stands still, so only the level's own work is timed.
class IdleEnemy : public BaseEnemyBehavior {
public:
    void OnAnimatorCallback(EnemyCallbackType) override {}
    void Attack() override {}
};
ENGINE_COMPONENT(IdleEnemy);

// A level of 5 rooms of 30 enemies each, with 3 standard chests, a coin entry, cards and heals.
LevelData SplitLevel() {
    LevelData level;
    level.rooms.resize(5);
    for (RoomData& room : level.rooms) room.enemyEntities.resize(30);
    // Only rooms 0, 1 and 2 get a chest, so the split also meets two rooms that have enemies but
    // no chest.
    for (int i = 0; i < 3; ++i) {
        level.rooms[static_cast<std::size_t>(i)].chestEntities.push_back(
            ChestEntityData(LevelChestType::Standart, {}, engine::Quaternion::identity, {1, 1, 1}, true));
    }
    level.dropData = {DropData::Coins(400),
                      DropData(DropableItemType::WeaponCard, CurrencyType::Coins, WeaponType::Shotgun, 3),
                      DropData(DropableItemType::Heal, CurrencyType::Coins, WeaponType::Minigun, 2)};
    return level;
}

void BM_RewardSplit(benchmark::State& state) {
    // Built once and const, so each iteration splits the same data and the cost of building the
    // level stays out of the timing.
    const LevelData level = SplitLevel();
    for (auto _ : state) {
        LevelController::DistributeRewardBetweenRooms(level);
        // The split returns its result through static storage; reading it here keeps the compiler
        // from treating the work as unused.
        benchmark::DoNotOptimize(LevelController::RoomChestRewards().data());
    }
}
BENCHMARK(BM_RewardSplit)->Unit(benchmark::kMicrosecond);

// A 30 m room of the authored world's pieces: floor, walls and crates (40 pieces), 30 idle
// enemies, a chest and a gate, loaded into the active room and its walkable surface rebuilt until
// agents are told.
struct RoomFixture {
    engine::TestWorld world;
    // The fixture owns this allocation and NavMeshController gets only a raw pointer, so it must
    // not be replaced while the controller is in use.
    std::unique_ptr<engine::NavMeshData> data = std::make_unique<engine::NavMeshData>();
    WorldData* worldData = nullptr;
    GameSettings* settings = nullptr;
    RoomData room;
    EnemyData enemy;

    RoomFixture() {
        world.Create("Tween")->AddComponent<Tween>()->Initialise(300, 30, 0, false);
        world.Create("Pools")->AddComponent<PoolManager>();
        settings = engine::Resources::Load<GameSettings>("settings/game_settings");
        // Borrowed from the loaded settings: the fixture keeps raw pointers to both and frees
        // neither.
        worldData = settings->levelsDatabase->worlds[0];
        worldData->Initialise();
        worldData->LoadWorld();
        for (ChestData& chest : settings->chestData) chest.Initialise();
        engine::GameObject* root = world.Create("[LEVEL]");
        ActiveRoom::Initialise(root);
        NavMeshController::Initialise(root, data.get());

        // The fixed seed puts crates and enemies in the same places in each run. Both draw from
        // this one stream, crates first, so adding or reordering a draw moves everything placed
        // after it and changes what is measured.
        engine::RandomStream random(5);
        // Read as scaled unit cubes, the floor's centre at -0.1 with a height of 0.2 puts its top
        // at y = 0. The walls, centred at 8.25 with a width of 0.5, have their inner faces at 8.0,
        // which is the floor's edge (16 / 2).
        room.itemEntities.push_back(ItemEntityData(101, {0, -0.1f, 0}, engine::Quaternion::identity, {16, 0.2f, 30}));
        room.itemEntities.push_back(ItemEntityData(102, {-8.25f, 1.5f, 0}, engine::Quaternion::identity, {0.5f, 3, 30}));
        room.itemEntities.push_back(ItemEntityData(102, {8.25f, 1.5f, 0}, engine::Quaternion::identity, {0.5f, 3, 30}));
        // The floor and two walls are already in the list, so this adds 37 crates. A centre at 7.0
        // plus half of 1.5 reaches 7.75, which stays short of the wall's face at 8.0.
        while (room.itemEntities.size() < 40) {
            room.itemEntities.push_back(ItemEntityData(103, {random.Range(-7.0f, 7.0f), 0.75f, random.Range(-13.0f, 13.0f)},
                                                       engine::Quaternion::identity, {1.5f, 1.5f, 1.5f}));
        }
        engine::GameObject* enemyTemplate = world.Create("Enemy");
        // Switched off before the component is added, so the template is not itself an active
        // enemy next to the 30 spawned from it.
        enemyTemplate->SetActive(false);
        enemyTemplate->AddComponent<IdleEnemy>();
        enemy.prefab = enemyTemplate;
        for (int i = 0; i < 30; ++i) {
            room.enemyEntities.push_back(EnemyEntityData(EnemyType::Pistol,
                                                         {random.Range(-7.0f, 7.0f), 0.0f, random.Range(-13.0f, 13.0f)},
                                                         engine::Quaternion::identity, {1, 1, 1}, false, {}));
        }
        room.chestEntities.push_back(ChestEntityData(LevelChestType::Standart, {5, 0, 10}, engine::Quaternion::identity,
                                                     {1, 1, 1}, true));
        room.roomCustomObjects.push_back(CustomObjectData(engine::Resources::LoadTemplate("prefabs/levels/Gate"),
                                                          {0, 0, 14.5f}, engine::Quaternion::identity, {1, 1, 1}));
    }

    // Adds the prepared data to ActiveRoom without clearing what an earlier call left there, so
    // repeated loads need ActiveRoom::Unload between them. The drop is set up last, once the
    // enemies and the chest are in the room.
    void Load() {
        for (const ItemEntityData& entity : room.itemEntities) ActiveRoom::SpawnItem(worldData->GetLevelItem(entity.hash), entity);
        for (const EnemyEntityData& entity : room.enemyEntities) ActiveRoom::SpawnEnemy(&enemy, entity, false);
        ActiveRoom::SpawnChest(room.chestEntities[0], settings->GetChestData(LevelChestType::Standart));
        for (const CustomObjectData& data : room.roomCustomObjects) ActiveRoom::SpawnCustomObject(data);
        ActiveRoom::InitialiseDrop({DropData::Coins(300)}, {{DropData::Coins(100)}});
    }
};

void BM_RoomLoadWithRebuild(benchmark::State& state) {
    RoomFixture fixture;
    for (auto _ : state) {
        fixture.Load();
        // The rebuild is polled while frames run, so the measured time covers the spawning, the
        // rebuild and each whole frame spent waiting for it.
        NavMeshController::RecalculateNavMesh();
        while (!NavMeshController::IsNavMeshCalculated()) fixture.world.Frame();
        state.PauseTiming();
        // Teardown is not measured. The static room and navigation state are reset before the next
        // pass loads the same data, and the extra frame lets work left over from the unload happen
        // off the clock.
        ActiveRoom::Unload();
        NavMeshController::Reset();
        fixture.world.Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RoomLoadWithRebuild)->Unit(benchmark::kMillisecond);

// The same load without the navigation rebuild, so comparing it with the benchmark above shows
// roughly what the rebuild costs.
void BM_RoomSpawnAndHandOut(benchmark::State& state) {
    RoomFixture fixture;
    for (auto _ : state) {
        fixture.Load();
        state.PauseTiming();
        // Read before Unload, while the room still lists its enemies. The counter is overwritten
        // on each pass, so the report shows the last one.
        state.counters["enemies"] = static_cast<double>(ActiveRoom::Enemies().size());
        ActiveRoom::Unload();
        fixture.world.Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RoomSpawnAndHandOut)->Unit(benchmark::kMillisecond);

// One frame of a loaded room: 40 drops, a chest opening and the camera following, with idle
// enemies standing in for the real ones.
void BM_RoomFrame(benchmark::State& state) {
    RoomFixture fixture;
    fixture.Load();
    // The walkable surface is finished before timing starts, so the measured frames don't include
    // the rebuild.
    NavMeshController::RecalculateNavMesh();
    while (!NavMeshController::IsNavMeshCalculated()) fixture.world.Frame();
    engine::GameObject* cameraObject = fixture.world.Create("Main Camera");
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->AddComponent<CameraController>();
    // A bare object with no player behaviour: the camera gets a target to follow and no player
    // logic is timed.
    engine::Transform* player = fixture.world.Create("Player")->transform();
    CameraController::SetMainTarget(player);
    Drop::Initialise(fixture.settings->dropSettings);
    // This pointer is kept for the whole run, which holds because the room is not unloaded inside
    // the loop.
    auto* chest = dynamic_cast<InGameChestBehavior*>(ActiveRoom::Chests().front());
    // Counts the drops in the world that are not yet picked and tops them up to 40, so the load
    // stays level as drops get collected. With 33 left, for example, it drops 7 more; with 40 or
    // more it adds none.
    auto refill = [&] {
        int flying = 0;
        for (ItemDropBehaviour* drop : engine::FindObjectsOfType<ItemDropBehaviour>()) flying += drop->IsPicked() ? 0 : 1;
        for (; flying < 40; ++flying) {
            Drop::DropItem(DropData(DropableItemType::Heal, CurrencyType::Coins, WeaponType::Minigun, 1), {0, 0, 0},
                           {0, 0, 0}, DropFallingStyle::Default, 1.0f, -1.0f);
        }
    };
    for (auto _ : state) {
        state.PauseTiming();
        refill();
        // The approach is signalled only while the timer reads exactly 0, so an opening already
        // under way is left to run.
        if (chest->OpeningTimer() == 0.0f) chest->ChestApproached();
        state.ResumeTiming();
        fixture.world.Frame();
    }
}
BENCHMARK(BM_RoomFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
