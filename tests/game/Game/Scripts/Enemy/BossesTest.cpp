/*
 * Tests the two bosses piece by piece: the bomber's choice of action, camera shake, hidden
 * entrance and bomb count, then the sniper's laser path and its state machine. Animation events
 * are fed in by calling OnAnimatorCallback directly, so no clip has to play. The laser tests share
 * a fixture that places boss and player; a test adds walls, runs a frame, turns the boss and calls
 * AimLaser, then reads the hit points and the number of visible segments.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/LayerMask.h"
#include "engine/core/TestWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/Game/Scripts/Enemy/Bosses/BossBomberBehaviour.h"
#include "game/Game/Scripts/Enemy/Bosses/BossSniperBehavior.h"
#include "game/Game/Scripts/Enemy/Bosses/BossSniperStateMachine.h"
#include "game/Game/Scripts/Enemy/Bosses/BossStateMachine.h"
#include "EnemyTestKit.h"

using namespace Vornay;
using namespace enemytest;
using engine::Vector3;

namespace {

TEST(BossStateMachine, DistanceChoosesIdleKickThrowOrChase) {
    using S = BossStateMachine::State;
    struct Case {
        float distance;
        S expected;
    };
    // Vision 20, kick under 2, throw in (5, 12].
    const Case cases[] = {{25.0f, S::Idle},    {20.5f, S::Idle},     {1.5f, S::Hitting}, {2.0f, S::Chasing},
                          {5.0f, S::Chasing},  {5.01f, S::Shooting}, {12.0f, S::Shooting}, {12.5f, S::Chasing}};
    // The cases sit on and just beside the limits. At 2.0 the kick is already out of reach, 5.0 is
    // still too close to throw while 5.01 is not, and 12.0 still throws; the gaps between the
    // ranges are chased through.
    for (const Case& c : cases) {
        EXPECT_EQ(BossStateMachine::Choose(c.distance, 20.0f, 2.0f, 5.0f, 12.0f), c.expected) << c.distance;
    }
}

TEST(BossBomberBehaviour, BombShakesByDistanceOrFullyOnAPlayerHit) {
    engine::TestWorld world;
    auto* boss = MakeEnemy<BossBomberBehaviour>();
    struct Case {
        float distance;
        bool hit;
        float expected;
    };
    // 0.2 to 0.6 s, none from 10 units on.
    const Case cases[] = {{3.0f, true, 0.6f}, {0.0f, false, 0.6f}, {5.0f, false, 0.4f}, {10.0f, false, 0.0f},
                          {14.0f, false, 0.0f}};
    // The shake shrinks evenly with distance, so 5 of 10 units gives 0.6 - 0.4 / 2 = 0.4. At 10 it
    // drops to 0 rather than to the 0.2 minimum, and a hit gives 0.6 whatever the distance.
    for (const Case& c : cases) {
        EXPECT_NEAR(boss->BombShakeDuration(c.distance, c.hit), c.expected, 1e-5f) << c.distance;
    }
    // A shake distance of 0 leaves no range to fade over; the full duration is expected even 50
    // units away.
    boss->bombShakeDistance = 0.0f;
    EXPECT_NEAR(boss->BombShakeDuration(50.0f, false), 0.6f, 1e-5f);
}

TEST(BossBomberBehaviour, HiddenItAwaitsItsEntranceAndTakesNoHits) {
    engine::TestWorld world;
    AddScheduler(world);
    auto* boss = MakeEnemy<BossBomberBehaviour>();
    // Whatever the state before Initialise, the boss must not report that it is waiting and alive
    // at the same time.
    EXPECT_FALSE(static_cast<BaseEnemyBehavior*>(boss)->IsAwaitingEntrance() && !boss->IsDead());
    boss->tier = EnemyTier::Boss;
    boss->Initialise();
    EXPECT_TRUE(boss->IsAwaitingEntrance());
    EXPECT_TRUE(boss->IsDead());
    // While hidden the boss counts as dead, and that state must leave its health untouched by
    // damage. The entrance event then clears both flags together.
    const float before = boss->CurrentHealth();
    boss->TakeDamage(50.0f, Vector3::zero, Vector3::forward);
    EXPECT_EQ(boss->CurrentHealth(), before);
    boss->OnAnimatorCallback(EnemyCallbackType::BossEnterFall);
    EXPECT_FALSE(boss->IsAwaitingEntrance());
    EXPECT_FALSE(boss->IsDead());
}

TEST(BossBomberBehaviour, AHitPastTheVolleyThrowsNoExtraBomb) {
    engine::TestWorld world;
    AddScheduler(world);
    engine::GameObject* bombTemplate = world.Create("Bomb");
    bombTemplate->AddComponent<BossBombBehaviour>();
    bombTemplate->SetActive(false);
    engine::GameObject* go = engine::GameObject::Create("Boss");
    go->AddComponent<engine::NavMeshAgent>();
    auto* boss = go->AddComponent<BossBomberBehaviour>();
    boss->bulletTemplate = bombTemplate;
    boss->Awake();  // the template is authored before creation in content
    boss->shotsPerAttempt = 2;
    // The entrance event comes first because a hidden boss reports itself dead; PerformHit then
    // opens a volley of two.
    boss->OnAnimatorCallback(EnemyCallbackType::BossEnterFall);
    boss->PerformHit();
    auto active = [&] {
        int n = 0;
        for (const auto& o : boss->BulletPool()->pooledObjects()) n += (o && o->activeSelf()) ? 1 : 0;
        return n;
    };
    boss->OnAnimatorCallback(EnemyCallbackType::Hit);
    boss->OnAnimatorCallback(EnemyCallbackType::Hit);
    EXPECT_EQ(active(), 2);
    EXPECT_EQ(boss->ShotsAmount(), 0);
    // The volley is spent, so a surplus Hit event must neither take a third bomb from the pool nor
    // push the count down to -1.
    boss->OnAnimatorCallback(EnemyCallbackType::Hit);
    EXPECT_EQ(active(), 2);
    EXPECT_EQ(boss->ShotsAmount(), 0);
}

// Opens the inherited target and stats to the tests, which set them directly instead of going
// through a level.
class TestBossSniper : public BossSniperBehavior {
public:
    void AimAt(engine::Transform* player) { target = player; }
    void SetStats(std::shared_ptr<EnemyStats> s) { stats = std::move(s); }
};

struct LaserFixture {
    engine::TestWorld world;
    TestBossSniper* boss = nullptr;
    engine::GameObject* player = nullptr;

    LaserFixture() {
        engine::GameObject* go = engine::GameObject::Create("Boss");
        go->transform()->SetPosition({0.0f, 1.0f, 0.0f});
        std::vector<engine::MeshRenderer*> renderers;
        for (int i = 0; i < 3; ++i) renderers.push_back(world.Create("Segment")->AddComponent<engine::MeshRenderer>());
        boss = go->AddComponent<TestBossSniper>();
        for (auto* r : renderers) boss->laserRenderers.emplace_back(r);
        // The mask covers walls and the player, so either one can end or turn the laser.
        boss->collisionLayer = engine::LayerMask::GetMask({"Obstacle", "Player"});
        boss->Awake();
        player = world.Create("Player");
        player->SetLayer(engine::LayerMask::NameToLayer("Player"));
        player->AddComponent<engine::CapsuleCollider>();
        boss->AimAt(player->transform());
    }

    void Wall(const Vector3& at, const Vector3& size) {
        engine::GameObject* wall = engine::GameObject::Create("Wall");
        wall->SetLayer(engine::LayerMask::NameToLayer("Obstacle"));
        wall->transform()->SetPosition(at);
        wall->AddComponent<engine::BoxCollider>()->SetSize(size);
    }

    int Shown() const {
        int n = 0;
        for (const auto& l : boss->Lasers()) n += l.IsActive() ? 1 : 0;
        return n;
    }
};

TEST(BossSniperBehavior, ALaserAtThePlayerStopsThere) {
    LaserFixture f;
    f.player->transform()->SetPosition({0.0f, 1.0f, 10.0f});
    f.world.Frame();
    f.boss->AimLaser();
    ASSERT_EQ(f.boss->LaserHitPoints().size(), 1u);
    // The capsule's surface is 0.5 in front of its centre and the hit point stays 0.2 short of it:
    // 10 - 0.5 - 0.2 = 9.3.
    EXPECT_NEAR(f.boss->LaserHitPoints()[0].z, 10.0f - 0.5f - 0.2f, 1e-3f);
    EXPECT_EQ(f.Shown(), 1);
}

TEST(BossSniperBehavior, ALaserBouncesOffAShallowWallAndStopsAtANearReversal) {
    LaserFixture f;
    f.player->transform()->SetPosition({50.0f, 1.0f, 50.0f});
    // Met at 15 degrees off square, the wall sends the laser back on a new line: a real bounce.
    f.Wall({0.0f, 1.0f, 10.0f}, {6.0f, 4.0f, 0.2f});
    f.world.Frame();
    // At 15 degrees the laser meets the wall's face, at z = 9.9, about 2.65 units to the side,
    // still within its half width of 3. The player stands far off so that it cannot end the path.
    f.boss->SetRotation(engine::Quaternion::Euler(0.0f, 15.0f, 0.0f));
    f.boss->AimLaser();
    EXPECT_GE(f.boss->LaserHitPoints().size(), 2u);
    // Square on, the bounce reverses the line onto the other wall, where the trace stops unseen.
    f.Wall({0.0f, 1.0f, -10.0f}, {40.0f, 4.0f, 0.2f});
    f.world.Frame();
    f.boss->SetRotation(engine::Quaternion::identity);
    f.boss->AimLaser();
    ASSERT_EQ(f.boss->LaserHitPoints().size(), 1u);
    EXPECT_NEAR(f.boss->LaserHitPoints()[0].z, 9.9f - 0.2f, 1e-3f);
    EXPECT_EQ(f.Shown(), 1);
}

}  // namespace

namespace {

TEST(BossSniperStateMachine, WithoutFiringPositionsItStaysAndAShortAimStillTracesItsPath) {
    LaserFixture f;
    AddScheduler(f.world);
    f.player->transform()->SetPosition({0.0f, 1.0f, 10.0f});
    auto* machine = f.boss->gameObject()->AddComponent<BossSniperStateMachine>();
    f.boss->SetStats(PlainStats(100.0f));
    f.boss->yellowAimingDuration = 0.05f;
    f.boss->redAimingDuration = 0.05f;
    f.boss->Initialise();
    f.boss->AimAt(f.player->transform());
    const Vector3 start = f.boss->Position();
    // No patrol points: the move is over at once, and the aim of 0.1 s ends before the trace delay.
    ASSERT_TRUE(f.world.RunUntil([&] { return machine->CurrentState() == BossSniperStates::Shooting; }, 60));
    EXPECT_EQ(f.boss->Position(), start);
    // The player is straight ahead, so the path is a single point. Having it at all shows that the
    // laser was traced although aiming ended early.
    EXPECT_EQ(f.boss->LaserHitPoints().size(), 1u);
}

}  // namespace
