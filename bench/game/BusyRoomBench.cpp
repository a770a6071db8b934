// The busiest room a frame should cope with, in the whole headless game: a level of the built-in
// content in play with the player firing, 30 enemies with their state machines and agents, 300
// bullets in flight, 200 running tweens and 50 floating texts. The target is 1 ms a frame.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/game/GameRun.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"
#include "game/ExtraComponents/FloatingText/FloatingTextBaseBehaviour.h"
#include "game/ExtraComponents/FloatingText/FloatingTextController.h"
#include "game/Game/Scripts/Enemy/BaseEnemyBehavior.h"
#include "game/Game/Scripts/Enemy/EnemiesDatabase.h"
#include "game/Game/Scripts/Enemy/EnemyController.h"
#include "game/Game/Scripts/Enemy/Projectiles/EnemyBulletBehavior.h"
#include "game/Game/Scripts/LevelSystem/ActiveRoom.h"
#include "game/Game/Scripts/LevelSystem/EnemyEntityData.h"
#include "game/Game/Scripts/LevelSystem/LevelController.h"
#include "game/Game/Scripts/LevelSystem/NavMeshController.h"
#include "game/Game/Scripts/Player/CharacterBehaviour.h"
#include "game/Modules/Tween/Tween.h"
#include "game/Modules/Tween/TweenCase.h"

namespace {

using namespace Vornay;
using engine::Vector3;

constexpr int kEnemies = 30;
constexpr int kBullets = 300;
constexpr int kTweens = 200;
constexpr int kTexts = 50;

// Fighting kinds (the suicide bomber ends its own life).
const EnemyType kKinds[] = {EnemyType::Pistol, EnemyType::BatMelee, EnemyType::Sniper,   EnemyType::Rifle,
                            EnemyType::Cowboy, EnemyType::Grenader, EnemyType::Shotguner};

class BusyRoom {
public:
    // The third level of the first world: a room without the first level's tutorial.
    BusyRoom() : run_(0, 2) {
        if (!run_.started()) return;
        if (!run_.RunUntil([] { return LevelController::IsLevelLoaded(); }, 600)) return;
        LevelController::OnGameStarted(false);
        if (!run_.RunUntil(
                [] {
                    return LevelController::IsGameplayActive() && CharacterBehaviour::GetBehaviour() &&
                           NavMeshController::IsNavMeshCalculated();
                },
                1200)) {
            return;
        }
        run_.world().Frames(30);
        player_ = CharacterBehaviour::GetBehaviour();
        // The player keeps firing for the whole run: it cannot die and its bullets barely hurt.
        CharacterStats stats = player_->Stats();
        stats.health = 1000000000;
        stats.bulletDamageMultiplier = 0.0001f;
        player_->SetStats(stats);
        centre_ = player_->transform()->position();

        bulletPool_ =
            EnemyBulletBehavior::CreatePool(engine::Resources::LoadTemplate("prefabs/enemies/projectiles/EnemyBullet"));
        for (int i = 0; i < kTweens; ++i) {
            tweens_.push_back(Tween::DoFloat(0.0f, 1.0f, 1.0e6f, [this](float v) { sink_ += v; }));
        }
        TopUp();
        ready_ = bulletPool_ != nullptr && static_cast<int>(ActiveRoom::GetAliveEnemies().size()) >= kEnemies;
    }

    [[nodiscard]] bool ready() const { return ready_; }

    // One frame, with whatever died or ran out put back first (rarely more than a bullet or two).
    void Frame() {
        TopUp();
        run_.world().Frame();
    }

    [[nodiscard]] int Enemies() const { return static_cast<int>(ActiveRoom::GetAliveEnemies().size()); }
    [[nodiscard]] int Bullets() const {
        int n = 0;
        for (const auto& b : bullets_) n += b.Get() && b->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
    [[nodiscard]] int Texts() const {
        int n = 0;
        for (const auto& t : texts_) n += t.Get() && t->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
    [[nodiscard]] bool PlayerFiring() const { return player_ && player_->IsCloseEnemyFound(); }

private:
    void TopUp() {
        const float step = 360.0f / static_cast<float>(kEnemies);
        for (int i = Enemies(); i < kEnemies; ++i) {
            // On a ring round the player's start, each on the nearest point of the room's mesh.
            const float a = static_cast<float>(spawned_++) * step * engine::Mathf::Deg2Rad;
            const float r = 4.0f + static_cast<float>(spawned_ % 3) * 1.5f;
            engine::NavMeshHit hit;
            Vector3 at = centre_ + Vector3(std::cos(a) * r, 0.0f, std::sin(a) * r);
            if (engine::NavMesh::SamplePosition(at, hit, 6.0f, engine::NavMesh::AllAreas)) at = hit.position;
            const EnemyType kind = kKinds[spawned_ % std::size(kKinds)];
            EnemyEntityData entity(kind, at, engine::Quaternion::identity, Vector3::one, false, {});
            ActiveRoom::SpawnEnemy(EnemyController::Database()->GetEnemyData(kind), entity, true);
        }
        int bullets = 0;
        std::erase_if(bullets_, [](const engine::Ref<EnemyBulletBehavior>& b) {
            return !b.Get() || !b->gameObject()->activeSelf();
        });
        bullets = static_cast<int>(bullets_.size());
        for (; bullets < kBullets && bulletPool_; ++bullets) {
            EnemyBulletBehavior* bullet = bulletPool_->GetPooledComponent(false);
            if (!bullet) break;
            const float a = engine::Random::Range(0.0f, 360.0f);
            bullet->transform()->SetPosition(
                centre_ + Vector3(engine::Random::Range(-6.0f, 6.0f), 1.0f, engine::Random::Range(-6.0f, 6.0f)));
            bullet->transform()->SetRotation(engine::Quaternion::Euler(0.0f, a, 0.0f));
            bullet->Initialise(0.0f, 8.0f, 12.0f);
            bullets_.emplace_back(bullet);
        }
        std::erase_if(texts_, [](const engine::Ref<FloatingTextBaseBehaviour>& t) {
            return !t.Get() || !t->gameObject()->activeSelf();
        });
        while (static_cast<int>(texts_.size()) < kTexts) {
            const Vector3 at =
                centre_ + Vector3(engine::Random::Range(-5.0f, 5.0f), 2.0f, engine::Random::Range(-5.0f, 5.0f));
            FloatingTextBaseBehaviour* text =
                FloatingTextController::SpawnFloatingText("Hit", "-12", at, engine::Quaternion::identity, 1.0f);
            if (!text) break;
            texts_.emplace_back(text);
        }
    }

    bench::GameRun run_;
    CharacterBehaviour* player_ = nullptr;
    Vector3 centre_;
    std::unique_ptr<PoolGeneric<EnemyBulletBehavior>> bulletPool_;
    std::vector<engine::Ref<EnemyBulletBehavior>> bullets_;
    std::vector<engine::Ref<FloatingTextBaseBehaviour>> texts_;
    std::vector<std::shared_ptr<TweenCase>> tweens_;
    float sink_ = 0.0f;
    int spawned_ = 0;
    bool ready_ = false;
};

void BM_BusyRoomFrame(benchmark::State& state) {
    BusyRoom room;
    if (!room.ready()) {
        state.SkipWithError("the busy room could not be set up");
        return;
    }
    // Past the enemies' entrances, into the fight.
    for (int i = 0; i < 120; ++i) room.Frame();
    double enemies = 0, bullets = 0, texts = 0, firing = 0, frames = 0;
    for (auto _ : state) {
        room.Frame();
        state.PauseTiming();
        enemies += room.Enemies();
        bullets += room.Bullets();
        texts += room.Texts();
        firing += room.PlayerFiring() ? 1 : 0;
        ++frames;
        state.ResumeTiming();
    }
    state.counters["enemies"] = enemies / frames;
    state.counters["bullets"] = bullets / frames;
    state.counters["texts"] = texts / frames;
    state.counters["firing"] = firing / frames;
}
BENCHMARK(BM_BusyRoomFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace
