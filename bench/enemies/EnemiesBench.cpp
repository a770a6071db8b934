#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/TestWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/storage/DataFolder.h"
#include "game/ExtraComponents/ParticleSystem/ParticlesController.h"
#include "game/ExtraComponents/Upgrades/UpgradesController.h"
#include "game/Game/Scripts/Characters/CharactersController.h"
#include "game/Game/Scripts/Enemy/Bosses/BossBomberBehaviour.h"
#include "game/Game/Scripts/Enemy/EnemyController.h"
#include "game/Game/Scripts/LevelSystem/ActiveRoom.h"
#include "game/Game/Scripts/LevelSystem/EnemyEntityData.h"
#include "game/Game/Scripts/LevelSystem/NavMeshController.h"
#include "game/Game/Scripts/LevelSystem/PhysicsHelper.h"
#include "game/Game/Scripts/Player/CharacterBehaviour.h"
#include "game/Game/Scripts/Player/EnemyDetector.h"
#include "game/Game/Scripts/WeaponSystem/WeaponsController.h"
#include "game/Modules/PoolManager/PoolManager.h"
#include "game/Modules/SaveModule/SaveController.h"
#include "game/Modules/Tween/Easing/Ease.h"
#include "game/Modules/Tween/Easing/EasingSettings.h"
#include "game/Modules/Tween/Tween.h"

namespace {

using namespace Vornay;
using engine::Vector3;

// A 30 m room of the game's content: the player (its detector off, so it never fires back, and
// too tough to die), the enemies database rescaled to it, and enemies spawned from their templates.
class EnemyRoom {
public:
    EnemyRoom() : folder(std::filesystem::temp_directory_path() / ("vornay-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder);
        engine::DataFolder::SetPath(folder);
        world.Create("Tween")->AddComponent<Tween>()->Initialise(300, 30, 30, false);
        PhysicsHelper::Init();
        SaveController::Initialise(false);
        Ease::Initialise(engine::Resources::Load<EasingSettings>("settings/easing_settings"));
        engine::GameObject* controllers = world.Create("Controllers");
        controllers->AddComponent<PoolManager>();
        controllers->AddComponent<ParticlesController>()->Initialise();
        // The effects the enemies play: their own and the bullet hits they share with the player's.
        for (const char* folderName : {"prefabs/enemies/particles", "prefabs/player/particles"}) {
            for (const std::string& file : engine::Resources::ListFolder(folderName)) {
                if (engine::GameObject* p = engine::Resources::LoadTemplate(file)) {
                    ParticlesController::RegisterParticle(p->name(), p);
                }
            }
        }
        auto* upgrades = controllers->AddComponent<UpgradesController>();
        upgrades->upgradesDatabase = engine::Resources::Load<UpgradesDatabase>("data/upgrades/UpgradesDatabase");
        upgrades->Initialise();
        auto* weapons = controllers->AddComponent<WeaponsController>();
        weapons->database = engine::Resources::Load<WeaponDatabase>("data/weapons/WeaponDatabase");
        weapons->Initialise();
        auto* characters = controllers->AddComponent<CharactersController>();
        characters->database = engine::Resources::Load<CharactersDatabase>("data/characters/CharactersDatabase");
        characters->Initialise();
        if (!engine::Resources::Exists("prefabs/player/Player")) return;
        SpawnPlayer();
        ready = true;
        auto* enemies = controllers->AddComponent<EnemyController>();
        enemies->database = engine::Resources::Load<EnemiesDatabase>("data/enemies/EnemiesDatabase");
        enemies->Initialise();
        EnemyController::OnLevelWillBeStarted();

        room = world.Create("Room");
        Box({0.0f, -0.5f, 0.0f}, {30.0f, 1.0f, 30.0f}, "Ground");
        for (float x : {-8.0f, 8.0f}) {
            Box({x, 1.0f, 4.0f}, {1.0f, 2.0f, 4.0f}, "Ground");
            Box({x, 1.0f, 4.0f}, {1.0f, 2.0f, 4.0f}, "Obstacle");
        }
        ActiveRoom::Initialise(room);
        NavMeshController::Initialise(room, nullptr);
        NavMeshController::NavMeshSurface()->BuildNavMesh();
        NavMeshController::ForceActivation();
    }

    ~EnemyRoom() {
        if (ready) ActiveRoom::Unload();
        SaveController::WaitForWrites();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    void SpawnPlayer() {
        engine::GameObject* object = engine::Instantiate(engine::Resources::LoadTemplate("prefabs/player/Player"));
        player = object->GetComponent<CharacterBehaviour>();
        Character* character = CharactersController::SelectedCharacter();
        CharacterStats tough = character->GetCurrentUpgrade()->stats;
        tough.health = 1000000;
        player->SetStats(tough);
        player->Initialise();
        player->SetGraphics(character->GetCurrentStage()->Template(), false, false);
        player->SetGun(WeaponsController::GetCurrentWeapon(), false, false, false);
        player->Reload(true);
        player->Activate(true);
        player->EnemyDetector()->gameObject()->SetActive(false);
    }

    void Box(const Vector3& at, const Vector3& size, const char* layer) {
        engine::GameObject* box = world.Create("Box", room->transform());
        box->SetLayer(engine::LayerMask::NameToLayer(layer));
        box->transform()->SetPosition(at);
        box->AddComponent<engine::BoxCollider>()->SetSize(size);
    }

    BaseEnemyBehavior* Spawn(EnemyType type, const Vector3& at, std::vector<Vector3> path = {}) {
        const EnemyData* data = EnemyController::Database()->GetEnemyData(type);
        EnemyEntityData entity(type, at, engine::Quaternion::identity, Vector3::one, false, std::move(path));
        return ActiveRoom::SpawnEnemy(data, entity, true);
    }

    // The player walks a 6 m circle, a lap every 12 s.
    void Step() {
        walked += 1.0f / 60.0f;
        const float a = walked * 0.5236f;
        player->SetPosition({6.0f * std::cos(a), 0.0f, 6.0f * std::sin(a)});
        world.Frame(1.0f / 60.0f);
    }

    std::filesystem::path folder;
    engine::TestWorld world;
    CharacterBehaviour* player = nullptr;
    engine::GameObject* room = nullptr;
    float walked = 0.0f;
    bool ready = false;
};

// Regular kinds that keep fighting (the suicide bomber ends its own life).
void BM_MixedEnemiesFrame(benchmark::State& state) {
    EnemyRoom room;
    if (!room.ready) {
        state.SkipWithError("the player's content is missing");
        return;
    }
    const EnemyType kinds[] = {EnemyType::Pistol, EnemyType::BatMelee, EnemyType::Sniper, EnemyType::Rifle,
                               EnemyType::Cowboy, EnemyType::Grenader, EnemyType::Shotguner};
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        const float x = -13.0f + static_cast<float>(i % 10) * 2.9f;
        const float z = -13.0f + static_cast<float>(i / 10) * 2.6f;
        room.Spawn(kinds[i % 7], {x, 0.0f, z}, {{x, 0.0f, z}, {x + 1.5f, 0.0f, z}});
    }
    for (int i = 0; i < 120; ++i) room.Step();  // into the fight
    for (auto _ : state) room.Step();
    state.counters["enemies"] = count;
}
BENCHMARK(BM_MixedEnemiesFrame)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond);

// The bomber mid-volley: its bombs flying and growing around a player standing in its throwing band.
void BM_BossBomberVolleyFrame(benchmark::State& state) {
    EnemyRoom room;
    if (!room.ready) {
        state.SkipWithError("the player's content is missing");
        return;
    }
    auto* boss = static_cast<BossBomberBehaviour*>(room.Spawn(EnemyType::BossBomber, {0.0f, 0.0f, 4.0f}));
    room.player->SetPosition({0.0f, 0.0f, 0.0f});
    for (int i = 0; i < 240; ++i) room.world.Frame(1.0f / 60.0f);  // it enters
    room.player->SetPosition({0.0f, 0.0f, -5.0f});
    for (int i = 0; i < 60; ++i) room.world.Frame(1.0f / 60.0f);
    for (auto _ : state) room.world.Frame(1.0f / 60.0f);
    state.counters["shots left"] = boss->ShotsAmount();
}
BENCHMARK(BM_BossBomberVolleyFrame)->Unit(benchmark::kMillisecond);

// The boss sniper aiming its bouncing laser and firing along it at a standing player.
void BM_BossSniperFrame(benchmark::State& state) {
    EnemyRoom room;
    if (!room.ready) {
        state.SkipWithError("the player's content is missing");
        return;
    }
    room.Box({0.0f, 1.0f, 14.0f}, {30.0f, 2.0f, 1.0f}, "Obstacle");
    room.Spawn(EnemyType::BossSniper, {0.0f, 0.0f, 8.0f}, {{0.0f, 0.0f, 8.0f}});
    room.player->SetPosition({2.0f, 0.0f, -2.0f});
    for (int i = 0; i < 60; ++i) room.world.Frame(1.0f / 60.0f);
    for (auto _ : state) room.world.Frame(1.0f / 60.0f);
}
BENCHMARK(BM_BossSniperFrame)->Unit(benchmark::kMillisecond);

}  // namespace
