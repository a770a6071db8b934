#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Registration.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/TestWorld.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/DataFolder.h"
#include "game/ExtraComponents/ParticleSystem/ParticlesController.h"
#include "game/ExtraComponents/Upgrades/UpgradesController.h"
#include "game/Game/Scripts/Characters/CharactersController.h"
#include "game/Game/Scripts/Enemy/BaseEnemyBehavior.h"
#include "game/Game/Scripts/Enemy/EnemyData.h"
#include "game/Game/Scripts/LevelSystem/ActiveRoom.h"
#include "game/Game/Scripts/LevelSystem/EnemyEntityData.h"
#include "game/Game/Scripts/LevelSystem/PhysicsHelper.h"
#include "game/Game/Scripts/Player/CharacterBehaviour.h"
#include "game/Game/Scripts/WeaponSystem/MiniGunBehavior.h"
#include "game/Game/Scripts/WeaponSystem/TeslaBulletBehavior.h"
#include "game/Game/Scripts/WeaponSystem/WeaponsController.h"
#include "game/Modules/SaveModule/SaveController.h"
#include "game/Modules/Tween/Tween.h"

namespace {

using namespace Vornay;

// An enemy that never dies, so the room stays full while the bench runs.
class BenchEnemy : public BaseEnemyBehavior {
public:
    int hits = 0;
    void Awake() override {
        BaseEnemyBehavior::Awake();
        isDead = false;
    }
    void TakeDamage(float, const engine::Vector3&, const engine::Vector3&) override { ++hits; }
    void OnAnimatorCallback(EnemyCallbackType) override {}
    void Attack() override {}
    template <class V>
    void Fields(V& v) {
        BaseEnemyBehavior::Fields(v);
    }
};
ENGINE_COMPONENT(BenchEnemy);

// The player of the game's content in a room of enemies spawned as the level spawns them.
struct Room {
    engine::TestWorld world;
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "vornay-player-bench";
    CharacterBehaviour* player = nullptr;

    // Enemies on an arc of `arc` degrees ahead of the player (+z).
    Room(int enemies, float radius, float arc) {
        engine::Debug::SetEcho(false);
        std::filesystem::create_directories(folder);
        engine::DataFolder::SetPath(folder);
        world.Create("Tween")->AddComponent<Tween>()->Initialise(300, 30, 0, false);
        PhysicsHelper::Init();
        auto* particles = world.Create("Particles")->AddComponent<ParticlesController>();
        for (const std::string& file : engine::Resources::ListFolder("prefabs/player/particles")) {
            engine::GameObject* particle = engine::Resources::LoadTemplate(file);
            if (particle) particles->particles.emplace_back(particle->name(), particle);
        }
        particles->Initialise();
        SaveController::Initialise(false, true);
        engine::GameObject* controllers = world.Create("Controllers");
        auto* upgrades = controllers->AddComponent<UpgradesController>();
        upgrades->upgradesDatabase = engine::Resources::Load<UpgradesDatabase>("data/upgrades/UpgradesDatabase");
        upgrades->Initialise();
        auto* weapons = controllers->AddComponent<WeaponsController>();
        weapons->database = engine::Resources::Load<WeaponDatabase>("data/weapons/WeaponDatabase");
        weapons->Initialise();
        auto* characters = controllers->AddComponent<CharactersController>();
        characters->database = engine::Resources::Load<CharactersDatabase>("data/characters/CharactersDatabase");
        characters->Initialise();

        player = engine::Instantiate(engine::Resources::LoadTemplate("prefabs/player/Player"))->GetComponent<CharacterBehaviour>();
        Character* character = CharactersController::SelectedCharacter();
        player->SetStats(character->GetCurrentUpgrade()->stats);
        player->Initialise();
        player->SetGraphics(character->GetCurrentStage()->Template(), false, false);
        player->SetGun(WeaponsController::GetCurrentWeapon());
        player->SetPosition(engine::Vector3::zero);
        player->Reload(true);
        player->Activate(true);

        engine::GameObject* prefab = world.Create("Enemy");
        prefab->SetActive(false);
        prefab->SetLayer(engine::LayerMask::NameToLayer("Enemy"));
        prefab->SetTag("Enemy");
        auto* body = prefab->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        auto* capsule = prefab->AddComponent<engine::CapsuleCollider>();
        capsule->SetIsTrigger(true);
        capsule->SetRadius(0.4f);
        capsule->SetHeight(2.0f);
        capsule->SetCenter({0, 1, 0});
        prefab->AddComponent<BenchEnemy>();
        EnemyData data;
        data.prefab = prefab;
        for (int i = 0; i < enemies; ++i) {
            const float degrees = 90.0f - arc * 0.5f + arc * static_cast<float>(i) / static_cast<float>(enemies);
            const float angle = degrees * 0.017453293f;
            EnemyEntityData entity;
            entity.position = {std::cos(angle) * radius, 0.0f, std::sin(angle) * radius};
            ActiveRoom::SpawnEnemy(&data, entity, false)->gameObject()->SetActive(true);
        }
        world.Frames(3);
    }
    ~Room() {
        SaveController::WaitForWrites();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

// A 1/60 s frame with the minigun firing six bullets a step into 30 enemies around the player:
// about 300 bullets in flight, with aim, target picks, flight, hits and the physics step.
void BM_PlayerFiringFrame(benchmark::State& state) {
    Room room(30, 6.0f, 30.0f);
    BaseWeaponUpgrade* upgrade = WeaponsController::GetWeaponUpgrade(WeaponType::Minigun);
    auto& stage = upgrade->upgrades[1];
    engine::ReadContext context;
    engine::ReadFields(engine::Json::parse(R"({"fireRate": 60, "bulletsPerShot": {"firstValue": 1, "secondValue": 1}})"),
                       stage, context);
    auto* minigun = dynamic_cast<MiniGunBehavior*>(room.player->Weapon());
    minigun->RecalculateDamage();
    minigun->bulletStreamAngles = {-60.0f, -30.0f, 0.0f, 30.0f, 60.0f};
    minigun->bulletDisableTime = 1.4f;
    room.world.RunFor(2.0f, 1.0f / 60.0f);  // until the pools stop growing
    for (auto _ : state) room.world.Frame(1.0f / 60.0f);
    int active = 0;
    for (const auto& bullet : minigun->BulletPool()->pooledObjects()) active += bullet.Get() && bullet->activeSelf() ? 1 : 0;
    state.counters["bullets"] = active;
    state.counters["pooled"] = static_cast<double>(minigun->BulletPool()->pooledObjects().size());
    state.counters["effects"] = ParticlesController::ActiveParticlesCount();
}
BENCHMARK(BM_PlayerFiringFrame)->Unit(benchmark::kMicrosecond);

// A tesla bolt's target search: the room's 50 live enemies sorted by distance to the player.
void BM_TeslaTargetSearch(benchmark::State& state) {
    Room room(50, 8.0f, 360.0f);
    engine::GameObject* object = engine::Instantiate(engine::Resources::LoadTemplate("prefabs/player/bullets/TeslaBullet"));
    object->SetActive(true);
    auto* bolt = object->GetComponent<TeslaBulletBehavior>();
    for (auto _ : state) {
        bolt->Initialise(10.0f, 20.0f, nullptr, 0.0f, false, 0.2f);
        benchmark::DoNotOptimize(bolt->TargetsCount());
    }
}
BENCHMARK(BM_TeslaTargetSearch)->Unit(benchmark::kMicrosecond);

}  // namespace
