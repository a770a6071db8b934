#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/input/InputFeeder.h"
#include "engine/input/Keyboard.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/ExtraComponents/ControlSystem/Control.h"
#include "game/ExtraComponents/ControlSystem/KeyboardControl.h"
#include "game/ExtraComponents/ParticleSystem/ParticlesController.h"
#include "game/Game/Scripts/Enemy/Bosses/BossBomberBehaviour.h"
#include "game/Game/Scripts/Enemy/Bosses/BossSniperBehavior.h"
#include "game/Game/Scripts/Enemy/EnemyController.h"
#include "game/Game/Scripts/Enemy/Projectiles/BossBombBehaviour.h"
#include "game/Game/Scripts/LevelSystem/ActiveRoom.h"
#include "game/Game/Scripts/LevelSystem/EnemyEntityData.h"
#include "game/Game/Scripts/LevelSystem/NavMeshController.h"
#include "game/Game/Scripts/LevelSystem/PhysicsHelper.h"
#include "game/Game/Scripts/WeaponSystem/BaseGunBehavior.h"
#include "game/Modules/PoolManager/PoolManager.h"
#include "game/Modules/Tween/Tween.h"
#include "support/PlayerWorld.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/Game/Scripts/Player/EnemyDetector.h"

using namespace Vornay;
using engine::Vector3;

namespace {

// A 30 m room of the game's content: the player with its gun held (so the enemies live long
// enough to show their attacks), the enemy controller with the authored database, and enemies
// spawned by the active room from their templates.
class EnemyWorld {
public:
    // `playerHealth` above 0 replaces the character's.
    explicit EnemyWorld(int playerHealth = 0) : game(false) {
        game.SpawnPlayer(Vector3::zero, playerHealth);
        game.AddEnemyController();
        room = game.BuildRoom(30.0f);
        game.world.Frames(3);
        // The player walks by the keyboard, as a player of the desktop build does.
        Control::Initialise(InputType::Keyboard, nullptr);
        game.controllers->AddComponent<KeyboardControl>()->Initialise();
        // The player picks no target, so it never fires back.
        game.player->EnemyDetector()->gameObject()->SetActive(false);
    }

    engine::GameObject* Wall(const Vector3& at, const Vector3& size) { return game.AddRoomWall(at, size); }

    BaseEnemyBehavior* Spawn(EnemyType type, const Vector3& at, std::vector<Vector3> path = {}) {
        return game.SpawnEnemy(type, at, std::move(path));
    }

    [[nodiscard]] float PlayerHealth() const { return game.player->CurrentHealth(); }

    // Live objects of the room's fight: pools keep their returned objects inactive, and the
    // player's own objects come and go with its health.
    [[nodiscard]] int ObjectCount() const {
        const engine::Transform* player = game.player->transform();
        int n = 0;
        engine::Engine::Get().ForEachGameObject(
            [&](engine::GameObject& g) {
                if (g.transform() != player && !g.transform()->IsChildOf(player)) ++n;
            },
            false);
        return n;
    }

    test_support::PlayerWorld game;
    engine::GameObject* room = nullptr;
};

TEST(EnemyScenario, EveryAttackingKindHuntsAndHurtsThePlayerThroughItsClips) {
    for (EnemyType type : {EnemyType::Pistol, EnemyType::BatMelee, EnemyType::Demo, EnemyType::Sniper,
                           EnemyType::Cowboy, EnemyType::Grenader, EnemyType::Shotguner}) {
        SCOPED_TRACE(engine::EnumToString(type));
        EnemyWorld w;
        const float start = w.PlayerHealth();
        w.Spawn(type, {0.0f, 0.0f, 9.0f});
        const bool hurt = w.game.world.RunUntil([&] { return w.PlayerHealth() < start; }, 60 * 15);
        EXPECT_TRUE(hurt);
    }
}

TEST(EnemyScenario, AWallBetweenThemKeepsAPistolFromShooting) {
    EnemyWorld w;
    w.Wall({0.0f, 1.0f, 3.0f}, {30.0f, 2.0f, 0.5f});
    const float start = w.PlayerHealth();
    BaseEnemyBehavior* pistol = w.Spawn(EnemyType::Pistol, {0.0f, 0.0f, 6.0f});
    w.game.world.RunFor(3.0f);
    EXPECT_EQ(w.PlayerHealth(), start);
    EXPECT_FALSE(pistol->IsTargetInSight());
}

TEST(EnemyScenario, TheBomberHidesKeepingItsRoomShutUntilThePlayerComesNearThenFights) {
    EnemyWorld w;
    auto* boss = static_cast<BossBomberBehaviour*>(w.Spawn(EnemyType::BossBomber, {0.0f, 0.0f, 11.0f}));
    w.game.world.RunFor(2.0f);
    EXPECT_TRUE(boss->IsAwaitingEntrance());
    EXPECT_FALSE(ActiveRoom::AreAllEnemiesDead());
    const float start = w.PlayerHealth();
    const engine::ButtonControl& forward = engine::Keyboard::current()->key(engine::Key::W);
    engine::InputFeeder::Press(forward);
    ASSERT_TRUE(w.game.world.RunUntil(
        [&] { return Vector3::Distance(w.game.player->transform()->position(), boss->Position()) < 8.0f; }, 600));
    engine::InputFeeder::Release(forward);
    ASSERT_TRUE(w.game.world.RunUntil([&] { return !boss->IsAwaitingEntrance(); }, 300));
    EXPECT_FALSE(boss->IsDead());
    // From 9 units it throws a volley; the bombs fly, land and hurt the player standing there.
    auto bombsOut = [&] {
        for (const auto& bomb : boss->BulletPool()->pooledObjects()) {
            if (bomb && bomb->activeSelf()) return true;
        }
        return false;
    };
    EXPECT_TRUE(w.game.world.RunUntil(bombsOut, 60 * 5));
    EXPECT_TRUE(w.game.world.RunUntil([&] { return w.PlayerHealth() < start; }, 60 * 10));

    // Close in: it kicks for half the character's health in one blow.
    engine::InputFeeder::Press(forward);
    w.game.world.RunUntil(
        [&] { return Vector3::Distance(w.game.player->transform()->position(), boss->Position()) < 1.5f; }, 600);
    engine::InputFeeder::Release(forward);
    bool kicked = false;
    float last = w.PlayerHealth();
    w.game.world.RunUntil(
        [&] {
            kicked = kicked || last - w.PlayerHealth() == w.game.player->Stats().health / 2.0f;
            last = w.PlayerHealth();
            return kicked || w.game.player->IsDead();
        },
        60 * 6);
    EXPECT_TRUE(kicked);
}

TEST(EnemyScenario, TheBossSniperBulletFollowsItsAimIntoAStandingPlayer) {
    EnemyWorld w;
    const float start = w.PlayerHealth();
    auto* boss = static_cast<BossSniperBehavior*>(w.Spawn(EnemyType::BossSniper, {0.0f, 0.0f, 10.0f}, {{0.0f, 0.0f, 10.0f}}));
    ASSERT_TRUE(w.game.world.RunUntil([&] { return w.PlayerHealth() < start; }, 60 * 8));
    EXPECT_FALSE(boss->LaserHitPoints().empty());
}

TEST(EnemyScenario, TheBossSniperBulletFollowsItsBouncesIntoAStandingPlayer) {
    EnemyWorld w(100000);
    const Vector3 post(0.0f, 0.0f, 10.0f);
    auto* boss = static_cast<BossSniperBehavior*>(w.Spawn(EnemyType::BossSniper, post, {post}));
    // A first shot in the open shows the line the laser leaves the rifle along.
    float health = w.PlayerHealth();
    ASSERT_TRUE(w.game.world.RunUntil([&] { return w.PlayerHealth() < health; }, 60 * 8));
    const Vector3 start = boss->shootingPoint->position();
    Vector3 d = boss->transform()->forward();
    d.y = 0.0f;
    d = d.normalized();
    // Two mirrors: one across that line turns it a quarter, the other sends it back at the player.
    const Vector3 side = Vector3::Cross(Vector3::up, d).normalized();
    const Vector3 first = start + d * 4.0f;
    const Vector3 second = first + side * 4.0f;
    Vector3 player = w.game.player->transform()->position();
    player.y = start.y;
    const Vector3 back = (player - second).normalized();
    // A thin wall whose face, turned toward the coming laser, passes through `at`.
    auto mirror = [&](const Vector3& at, const Vector3& normal) {
        const Vector3 centre = at - normal * 0.05f;
        engine::GameObject* wall = w.game.AddBox({centre.x, 2.0f, centre.z}, {2.5f, 4.0f, 0.1f}, "Obstacle");
        wall->transform()->SetRotation(engine::Quaternion::LookRotation(normal));
    };
    mirror(first, (side - d).normalized());
    mirror(second, (back - side).normalized());

    // The bullet turns at the second mirror on its way (a bullet flying straight would pass
    // through the first one into the player as well).
    health = w.PlayerHealth();
    float nearSecond = 1e9f;
    ASSERT_TRUE(w.game.world.RunUntil(
        [&] {
            for (const auto& bullet : BossSniperBehavior::BulletPool()->pooledObjects()) {
                if (!bullet->activeSelf()) continue;
                Vector3 at = bullet->transform()->position();
                at.y = second.y;
                nearSecond = std::min(nearSecond, Vector3::Distance(at, second));
            }
            return w.PlayerHealth() < health;
        },
        60 * 8));
    EXPECT_LT(nearSecond, 0.6f);
    const std::vector<Vector3>& path = boss->LaserHitPoints();
    ASSERT_EQ(path.size(), 3u);
    EXPECT_LT(Vector3::Distance(path[0], first), 0.5f);
    EXPECT_LT(Vector3::Distance(path[1], second), 0.5f);
    Vector3 last = path[2];
    last.y = player.y;
    EXPECT_LT(Vector3::Distance(last, player), 1.0f);
}

// The highest point drawn of a body's meshes, as the screen shows it (lines and effects aside).
float DrawnTop(const BaseEnemyBehavior& enemy) {
    float top = -1e9f;
    for (engine::Renderer* r : enemy.GetComponentsInChildren<engine::Renderer>()) {
        if (!dynamic_cast<engine::MeshRenderer*>(r) && !dynamic_cast<engine::SkinnedMeshRenderer*>(r)) continue;
        top = std::max(top, r->bounds().max().y);
    }
    return top;
}

TEST(EnemyScenario, AnEnemyShotDeadFallsToTheFloorAndDropsItsWeapon) {
    // Kinds that keep their distance: the player's gun cannot aim at a body pressed against it.
    for (EnemyType type : {EnemyType::Pistol, EnemyType::Sniper, EnemyType::Rifle, EnemyType::Cowboy,
                           EnemyType::Grenader, EnemyType::Shotguner, EnemyType::BossSniper}) {
        SCOPED_TRACE(engine::EnumToString(type));
        EnemyWorld w(100000);
        // The player's own aim and gun do the killing.
        w.game.player->EnemyDetector()->gameObject()->SetActive(true);
        BaseEnemyBehavior* enemy = w.Spawn(type, {0.0f, 0.0f, 5.0f}, {{0.0f, 0.0f, 5.0f}});
        w.game.world.Frames(2);
        // Bosses are drawn bigger: the model is scaled, not the root.
        const float scale = enemy->transform()->Find("Model")->localScale().y;
        EXPECT_GT(DrawnTop(*enemy), 2.0f * scale);
        ASSERT_TRUE(w.game.world.RunUntil([&] { return enemy->IsDead(); }, 60 * 30));
        w.game.world.RunFor(3.0f);
        EXPECT_LT(DrawnTop(*enemy), 1.2f * scale);
        const engine::Transform* pelvis = enemy->transform()->Find("Model/Pelvis");
        EXPECT_LT(pelvis->position().y, 0.5f * scale);
        // Knocked back, not thrown across the room.
        EXPECT_LT(Vector3::Distance(pelvis->position(), enemy->Position()), 4.0f * scale);
    }
}

TEST(EnemyScenario, ABombBlastHurtsThePlayerOnceHoweverManyOfItsCollidersItReaches) {
    EnemyWorld w;
    // A second body collider on the player's object, both inside the blast.
    auto* extra = w.game.player->gameObject()->AddComponent<engine::CapsuleCollider>();
    extra->SetRadius(0.8f);
    extra->SetHeight(2.0f);
    extra->SetCenter({0.0f, 1.0f, 0.0f});
    engine::GameObject* bomb = engine::Instantiate(engine::Resources::LoadTemplate("prefabs/enemies/projectiles/BossBomb"));
    ASSERT_NE(bomb, nullptr);
    bomb->SetActive(true);
    auto* behaviour = bomb->GetComponent<BossBombBehaviour>();
    ASSERT_NE(behaviour, nullptr);
    behaviour->Initialise(nullptr, 0.3f, 10.0f, 2.5f);
    bomb->transform()->SetPosition(w.game.player->transform()->position() + Vector3(0.5f, 0.0f, 0.0f));
    const float start = w.PlayerHealth();
    behaviour->OnPlaced();
    ASSERT_TRUE(w.game.world.RunUntil([&] { return !bomb->activeSelf(); }, 120));
    EXPECT_EQ(start - w.PlayerHealth(), 10.0f);
}

// Scheduled tweens and delayed calls of every phase: any left after an unload would reach a
// destroyed enemy.
int PendingCalls() {
    int n = 0;
    for (UpdateMethod phase : {UpdateMethod::PerFrame, UpdateMethod::PhysicsStep, UpdateMethod::AfterFrame}) {
        if (const Tween::Phase* p = Tween::GetPhase(phase)) n += p->tweensCount;
    }
    return n;
}

TEST(EnemyScenario, UnloadingMidFightLeavesNothingBehind) {
    EnemyWorld w(100000);
    // The player fights back, so bodies fall and flash while the room goes away.
    w.game.player->EnemyDetector()->gameObject()->SetActive(true);
    int leftOver = 0;
    auto fight = [&] {
        std::vector<BaseEnemyBehavior*> enemies;
        for (EnemyType type : {EnemyType::Pistol, EnemyType::Grenader, EnemyType::Shotguner, EnemyType::Sniper,
                               EnemyType::BossSniper, EnemyType::Demo, EnemyType::BatMelee}) {
            enemies.push_back(w.Spawn(type, {static_cast<float>(static_cast<int>(type) % 7) - 3.0f, 0.0f, 8.0f}));
        }
        // One shot dead (the demo ends its own life without a ragdoll).
        auto shotDead = [&] {
            for (BaseEnemyBehavior* e : enemies) {
                if (e->IsDead() && e->Type() != EnemyType::Demo) return true;
            }
            return false;
        };
        w.game.world.RunFor(3.0f);
        EXPECT_TRUE(w.game.world.RunUntil(shotDead, 60 * 10));
        w.game.world.RunFor(0.3f);  // a ragdoll is loose, its freeze still to come
        ActiveRoom::Unload();
        // Nothing pending calls a destroyed enemy; the effects already playing run out.
        w.game.world.RunFor(1.0f);
        leftOver = PendingCalls();
        w.game.world.RunFor(10.0f);
    };
    // Before any fight no call waits; the player's bar and target ring come and go with the
    // fight, so the object count is taken after one.
    const int idle = PendingCalls();
    fight();
    EXPECT_EQ(leftOver, idle);
    const int baseline = w.ObjectCount();
    engine::LogCapture log;
    fight();
    EXPECT_EQ(leftOver, idle);
    EXPECT_EQ(w.ObjectCount(), baseline);

    for (const auto& line : log.Lines()) EXPECT_NE(line.type, engine::LogType::Error) << line.text;
}

}  // namespace
