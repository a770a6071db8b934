/*
 * Pins down the rules shared by enemies: damage and knockback, death, health limits, stuns,
 * shutdown and line of sight. Most tests build a fixture with one plain enemy of 100 health at the
 * origin and a player it aims at, then strike it or advance simulated time. The shutdown test
 * builds its own enemy next to a small state machine that counts how often its state ends, which
 * shows whether the enemy starts and stops its machine in balance.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/LayerMask.h"
#include "engine/core/TestWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/Scripts/StateSystem/AbstractStateMachine.h"
#include "game/Scripts/StateSystem/StateBehavior.h"
#include "EnemyTestKit.h"

using namespace Vornay;
using namespace enemytest;
using engine::Vector3;

namespace {

ENGINE_ENUM(ProbeState, Only = 0)

// Counts the machine's starts and stops and the state's end.
class ProbeMachine : public AbstractStateMachine<ProbeState> {
public:
    struct Probe : StateBehavior<ProbeMachine> {
        using StateBehavior::StateBehavior;
        // The count is kept on the machine rather than the state, so the test can read it through
        // the pointer it already holds.
        void OnEnd() override { ++Target->ends; }
    };
    void Awake() override { states[ProbeState::Only].state = std::make_shared<Probe>(this); }
    int ends = 0;
};

struct Fixture {
    engine::TestWorld world;
    engine::LogCapture log;
    TestEnemy* enemy;
    engine::GameObject* player;

    Fixture() {
        AddScheduler(world);
        player = world.Create("Player");
        player->transform()->SetPosition({0.0f, 0.0f, -5.0f});
        enemy = MakeEnemy<TestEnemy>();
        enemy->SetStats(PlainStats(100.0f));
        enemy->Initialise();
        enemy->AimAt(player->transform());
    }

    // The hit lands on the enemy's back and travels along +z, so knockback shows up as a growing z
    // position.
    void Hit(float damage) { enemy->TakeDamage(damage, enemy->Position() + Vector3::back, Vector3::forward); }
};

TEST(BaseEnemyBehavior, HitsOfZeroOrLessChangeNothing) {
    Fixture f;
    int taken = 0;
    f.enemy->OnTakenDamage.Add([&] { ++taken; });
    // Covers both zero and a negative amount: a negative hit must not heal, push or mark the enemy
    // as hit.
    for (float damage : {0.0f, -5.0f}) {
        f.Hit(damage);
        EXPECT_EQ(f.enemy->CurrentHealth(), 100.0f);
        EXPECT_EQ(f.enemy->Position(), Vector3::zero);
        EXPECT_FALSE(f.enemy->HasTakenDamage());
    }
    EXPECT_EQ(taken, 0);
}

TEST(BaseEnemyBehavior, QuickHitsPushLessAndLessThenThePushRecovers) {
    Fixture f;
    // Each push is 0.8 times the one before: 0.15, then 0.15 * 0.8 = 0.12, then 0.12 * 0.8 =
    // 0.096.
    const float expected[] = {0.15f, 0.12f, 0.096f};
    float z = 0.0f;
    for (float step : expected) {
        f.Hit(1.0f);
        z += step;
        EXPECT_NEAR(f.enemy->Position().z, z, 1e-5f);
    }
    // Three hits leave the multiplier at 0.8 * 0.8 * 0.8 = 0.512, which would scale the next push.
    EXPECT_NEAR(f.enemy->HitOffsetMult(), 0.512f, 1e-5f);
    f.world.RunFor(0.4f);
    EXPECT_NEAR(f.enemy->HitOffsetMult(), 0.512f, 1e-5f);  // not before a quiet half second
    f.world.RunFor(1.0f);
    EXPECT_GE(f.enemy->HitOffsetMult(), 1.0f);
}

TEST(BaseEnemyBehavior, TheKillingHitStillReactsAndTheDeathRunsOnce) {
    Fixture f;
    int died = 0;
    BaseEnemyBehavior* reported = nullptr;
    // The event is static and outlives this test, while the handler captures locals by reference,
    // so the token is kept to remove it at the end.
    const auto token = BaseEnemyBehavior::OnDiedEvent.Add([&](BaseEnemyBehavior* e) {
        ++died;
        reported = e;
    });
    int taken = 0;
    f.enemy->OnTakenDamage.Add([&] { ++taken; });
    // More than twice the enemy's 100 health; the result must stop at 0 instead of going to -150.
    f.Hit(250.0f);
    EXPECT_EQ(f.enemy->CurrentHealth(), 0.0f);
    EXPECT_TRUE(f.enemy->IsDead());
    EXPECT_EQ(died, 1);
    EXPECT_EQ(reported, f.enemy);
    EXPECT_EQ(taken, 1);
    EXPECT_NEAR(f.enemy->Position().z, 0.15f, 1e-5f);  // knocked back after the death sequence
    EXPECT_TRUE(f.enemy->HasTakenDamage());
    // The dead take no more hits: no second death, no push.
    f.Hit(10.0f);
    EXPECT_EQ(died, 1);
    EXPECT_EQ(taken, 1);
    EXPECT_NEAR(f.enemy->Position().z, 0.15f, 1e-5f);
    BaseEnemyBehavior::OnDiedEvent.Remove(token);
}

TEST(BaseEnemyBehavior, HealthStaysWithinZeroAndTheMaximum) {
    Fixture f;
    f.Hit(30.0f);
    EXPECT_EQ(f.enemy->CurrentHealth(), 70.0f);
    // The maximum rises from 100 to 200 here, yet the 70 health left after the hit is neither
    // refilled nor scaled.
    f.enemy->SetEnemyData(nullptr, true);
    EXPECT_EQ(f.enemy->MaxHealth(), 200.0f);
    EXPECT_EQ(f.enemy->CurrentHealth(), 70.0f);
}

TEST(BaseEnemyBehavior, OverlappingStunsAreOneStunEndingAtTheLaterEnd) {
    Fixture f;
    std::vector<bool> events;
    f.enemy->OnStunned.Add([&](bool on) { events.push_back(on); });
    f.enemy->Stun(1.0f);
    f.world.RunFor(0.5f);
    f.enemy->Stun(1.0f);   // ends at 1.5 s
    f.enemy->Stun(0.2f);   // inside the running stun: no change
    // The first stun alone would have ended at 1.0 s, so still being stunned at 1.3 s proves the
    // second one extended it. The next step reaches 1.6 s, past the end at 1.5 s.
    f.world.RunFor(0.8f);  // 1.3 s
    EXPECT_TRUE(f.enemy->IsStuned());
    f.world.RunFor(0.3f);
    EXPECT_FALSE(f.enemy->IsStuned());
    // One start and one end for three calls: extending a running stun raises no further event.
    EXPECT_EQ(events, (std::vector<bool>{true, false}));
}

TEST(BaseEnemyBehavior, UnloadStopsTheMachineAndPendingWorkOnceAlsoAfterAReinitialise) {
    engine::TestWorld world;
    AddScheduler(world);
    engine::GameObject* go = engine::GameObject::Create("Enemy");
    auto* machine = go->AddComponent<ProbeMachine>();
    auto* enemy = go->AddComponent<TestEnemy>();
    enemy->SetStats(PlainStats(10.0f));
    enemy->Initialise();
    EXPECT_TRUE(machine->IsPlaying());
    enemy->Stun(5.0f);
    enemy->Unload();
    // Repeated on purpose: the state must have ended once, not twice, and the pending stun must be
    // gone.
    enemy->Unload();
    EXPECT_FALSE(machine->IsPlaying());
    EXPECT_EQ(machine->ends, 1);
    EXPECT_FALSE(enemy->IsStuned());
    enemy->Initialise();
    // The first call starts the machine again after the unload; the second finds it running and
    // ends that run first, taking the count from 1 to 2. Destroying the object ends the last run,
    // making 3.
    enemy->Initialise();  // a revive restarts the machine, never stacks it
    EXPECT_EQ(machine->ends, 2);
    engine::Object::Destroy(go);
    EXPECT_EQ(machine->ends, 3);
    // Runs past the 5 s stun, so a callback left pending would fire within this time.
    world.RunFor(6.0f);  // the stun's end never reaches the destroyed enemy
}

TEST(BaseEnemyBehavior, SightNeedsAClearLineWithinAttackRange) {
    Fixture f;
    f.player->SetLayer(engine::LayerMask::NameToLayer("Player"));
    f.player->AddComponent<engine::CapsuleCollider>()->SetCenter({0.0f, 1.0f, 0.0f});
    struct Case {
        Vector3 player;
        bool wall;
        bool seen;
    };
    const Case cases[] = {
        {{0.0f, 0.0f, 6.0f}, false, true},
        {{0.0f, 0.0f, 6.0f}, true, false},
        {{0.0f, 0.0f, 9.0f}, false, false},  // beyond attack range, even in the open
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "player " << c.player << " wall " << c.wall);
        f.enemy->SetPosition(Vector3::zero);
        f.player->transform()->SetPosition(c.player);
        engine::GameObject* wall = nullptr;
        if (c.wall) {
            wall = engine::GameObject::Create("Wall");
            wall->SetLayer(engine::LayerMask::NameToLayer("Obstacle"));
            // Halfway between the enemy at z = 0 and the player at z = 6, and spanning heights 0
            // to 2, so it cuts the line between them.
            wall->transform()->SetPosition({0.0f, 1.0f, 3.0f});
            wall->AddComponent<engine::BoxCollider>()->SetSize({4.0f, 2.0f, 0.5f});
        }
        f.world.Frame();
        EXPECT_EQ(f.enemy->IsTargetInSight(), c.seen);
        // Removed, with a frame run afterwards, so that the wall cannot block the view in the next
        // case.
        if (wall) engine::Object::Destroy(wall);
        f.world.Frame();
    }
}

}  // namespace
