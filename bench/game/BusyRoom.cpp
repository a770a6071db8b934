/*
 * Keeps a fixed load of enemies, bullets, tweens and texts alive in a running level, so that the
 * frames measured stay comparable. The constructor brings the game into play, records the player's
 * position as the centre for spawning, makes the bullet pool and tweens, then fills the room
 * through TopUp. Frame calls TopUp again before stepping the world, which replaces what ended in
 * the frame before. Callers must check ready() first, since a failed set-up returns early and
 * leaves the player null.
 */
#include "bench/game/BusyRoom.h"

#include <cmath>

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

namespace bench {

using namespace Vornay;
using engine::Vector3;

namespace {
// Fighting kinds (the suicide bomber ends its own life).
const EnemyType kKinds[] = {EnemyType::Pistol, EnemyType::BatMelee, EnemyType::Sniper,   EnemyType::Rifle,
                            EnemyType::Cowboy, EnemyType::Grenader, EnemyType::Shotguner};
}  // namespace

BusyRoom::BusyRoom() : run_(0, 2) {
    if (!run_.started()) return;
    if (!run_.RunUntil([] { return LevelController::IsLevelLoaded(); }, 600)) return;
    LevelController::OnGameStarted(false);
    // Both waits have a limit in frames: 600 are 10 s of game time at 1/60 s, 1200 are 20 s. The
    // player is part of this condition because it is dereferenced right after.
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

    // The pool must exist before TopUp, which skips the bullets without one.
    bulletPool_ =
        EnemyBulletBehavior::CreatePool(engine::Resources::LoadTemplate("prefabs/enemies/projectiles/EnemyBullet"));
    for (int i = 0; i < kTweens; ++i) {
        // The huge duration keeps the tweens running for the whole benchmark, as TopUp does not
        // replace them. The callback holds `this`, so the room must stay where it is.
        tweens_.push_back(Tween::DoFloat(0.0f, 1.0f, 1.0e6f, [this](float v) { sink_ += v; }));
    }
    TopUp();
    // Missing bullets or texts do not fail the set-up; a short count of enemies does.
    ready_ = bulletPool_ != nullptr && static_cast<int>(ActiveRoom::GetAliveEnemies().size()) >= kEnemies;
}

// Defined here because the header only forward-declares the bullet type that the pool's member
// needs complete. Members go in reverse order, so the pool and the references go before run_ quits
// the game.
BusyRoom::~BusyRoom() = default;

void BusyRoom::Frame() {
    TopUp();
    run_.world().Frame();
}

int BusyRoom::Enemies() const { return static_cast<int>(ActiveRoom::GetAliveEnemies().size()); }

// Counted after a frame, this can be below kBullets: bullets that ended in it stay in the list,
// inactive, until the next TopUp.
int BusyRoom::Bullets() const {
    int n = 0;
    for (const auto& b : bullets_) n += b.Get() && b->gameObject()->activeSelf() ? 1 : 0;
    return n;
}

int BusyRoom::Texts() const {
    int n = 0;
    for (const auto& t : texts_) n += t.Get() && t->gameObject()->activeSelf() ? 1 : 0;
    return n;
}

// Tells whether the player has a close enemy to aim at, not whether a shot left in this frame.
bool BusyRoom::PlayerFiring() const { return player_ && player_->IsCloseEnemyFound(); }

void BusyRoom::TopUp() {
    const float step = 360.0f / static_cast<float>(kEnemies);
    // spawned_ runs on across calls, so replacements continue round the ring in steps of 360 / 30
    // = 12 degrees. It is raised while the angle is computed, so the first enemy stands at 0
    // degrees with radius 4 + 1 * 1.5 = 5.5 and takes kKinds[1].
    for (int i = Enemies(); i < kEnemies; ++i) {
        // On a ring round the player's start, each on the nearest point of the room's mesh.
        const float a = static_cast<float>(spawned_++) * step * engine::Mathf::Deg2Rad;
        const float r = 4.0f + static_cast<float>(spawned_ % 3) * 1.5f;
        engine::NavMeshHit hit;
        Vector3 at = centre_ + Vector3(std::cos(a) * r, 0.0f, std::sin(a) * r);
        // With no mesh within reach, the enemy spawns at the ring point itself.
        if (engine::NavMesh::SamplePosition(at, hit, 6.0f, engine::NavMesh::AllAreas)) at = hit.position;
        const EnemyType kind = kKinds[spawned_ % std::size(kKinds)];
        EnemyEntityData entity(kind, at, engine::Quaternion::identity, Vector3::one, false, {});
        ActiveRoom::SpawnEnemy(EnemyController::Database()->GetEnemyData(kind), entity, true);
    }
    int bullets = 0;
    // A reference is dropped when its object is destroyed or inactive, which makes room for a new
    // bullet below.
    std::erase_if(bullets_,
                  [](const engine::Ref<EnemyBulletBehavior>& b) { return !b.Get() || !b->gameObject()->activeSelf(); });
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
        // Without this the loop would never end when no text can be made.
        if (!text) break;
        texts_.emplace_back(text);
    }
}

}  // namespace bench
