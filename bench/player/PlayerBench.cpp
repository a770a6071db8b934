#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/ExtraComponents/ParticleSystem/ParticlesController.h"
#include "game/Game/Scripts/Player/CharacterBehaviour.h"
#include "game/Game/Scripts/WeaponSystem/MiniGunBehavior.h"
#include "game/Game/Scripts/WeaponSystem/TeslaBulletBehavior.h"
#include "game/Game/Scripts/WeaponSystem/WeaponsController.h"
#include "support/PlayerWorld.h"

namespace {

using namespace Vornay;

// The player of the game's content in a room of enemies spawned as the level spawns them; the
// enemies are too tough to die, so the room stays full while the bench runs.
struct Room {
    static bool Quiet() {
        engine::Debug::SetEcho(false);
        return true;
    }
    bool quiet = Quiet();
    test_support::PlayerWorld game;
    engine::TestWorld& world = game.world;
    CharacterBehaviour* player = game.player;

    // Enemies on an arc of `arc` degrees ahead of the player (+z).
    Room(int enemies, float radius, float arc) {
        for (int i = 0; i < enemies; ++i) {
            const float degrees = 90.0f - arc * 0.5f + arc * static_cast<float>(i) / static_cast<float>(enemies);
            const float angle = degrees * 0.017453293f;
            game.AddEnemy({std::cos(angle) * radius, 0.0f, std::sin(angle) * radius}, 1e30f);
        }
        world.Frames(3);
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
