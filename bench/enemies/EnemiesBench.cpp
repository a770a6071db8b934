#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "game/Game/Scripts/Enemy/Bosses/BossBomberBehaviour.h"
#include "game/Game/Scripts/LevelSystem/ActiveRoom.h"
#include "game/Game/Scripts/Player/CharacterBehaviour.h"
#include "game/Game/Scripts/Player/EnemyDetector.h"
#include "support/PlayerWorld.h"

namespace {

using namespace Vornay;
using engine::Vector3;

// A 30 m room of the game's content: the player (its detector off, so it never fires back, and
// too tough to die), the enemies database rescaled to it, and enemies spawned from their templates.
class EnemyRoom {
public:
    EnemyRoom() : game(false) {
        if (!engine::Resources::Exists("prefabs/player/Player")) return;
        player = game.SpawnPlayer(Vector3::zero, 1000000);
        player->EnemyDetector()->gameObject()->SetActive(false);
        game.AddEnemyController();
        game.BuildRoom(30.0f);
        for (float x : {-8.0f, 8.0f}) game.AddRoomWall({x, 1.0f, 4.0f}, {1.0f, 2.0f, 4.0f});
        ready = true;
    }

    ~EnemyRoom() {
        if (ready) ActiveRoom::Unload();
    }

    BaseEnemyBehavior* Spawn(EnemyType type, const Vector3& at, std::vector<Vector3> path = {}) {
        return game.SpawnEnemy(type, at, std::move(path));
    }

    // The player walks a 6 m circle, a lap every 12 s.
    void Step() {
        walked += 1.0f / 60.0f;
        const float a = walked * 0.5236f;
        player->SetPosition({6.0f * std::cos(a), 0.0f, 6.0f * std::sin(a)});
        world.Frame(1.0f / 60.0f);
    }

    test_support::PlayerWorld game;
    engine::TestWorld& world = game.world;
    CharacterBehaviour* player = nullptr;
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
    room.game.AddBox({0.0f, 1.0f, 14.0f}, {30.0f, 2.0f, 1.0f}, "Obstacle");
    room.Spawn(EnemyType::BossSniper, {0.0f, 0.0f, 8.0f}, {{0.0f, 0.0f, 8.0f}});
    room.player->SetPosition({2.0f, 0.0f, -2.0f});
    for (int i = 0; i < 60; ++i) room.world.Frame(1.0f / 60.0f);
    for (auto _ : state) room.world.Frame(1.0f / 60.0f);
}
BENCHMARK(BM_BossSniperFrame)->Unit(benchmark::kMillisecond);

}  // namespace
