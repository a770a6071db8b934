/*
 * Loads the authored enemy assets and checks that they agree with what the enemy code relies on.
 * The database is compared with a table of figures, and each of its templates is instantiated and
 * inspected for layer, tag, parts and ragdoll. The animator controllers are read without being
 * played, to check event times and transitions, and the boss sniper's bullet is measured on its
 * template. A failure here can therefore come from edited content as well as from edited code.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/LayerMask.h"
#include "engine/core/TestWorld.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/Game/Scripts/Enemy/BaseEnemyBehavior.h"
#include "game/Game/Scripts/Enemy/EnemiesDatabase.h"
#include "game/Game/Scripts/Enemy/WeaponRigBehavior.h"
#include "game/Game/Scripts/Enemy/Projectiles/BossSniperBulletBehavior.h"
#include "game/Modules/PoolManager/PoolManager.h"

using namespace Vornay;

namespace {

// Shared by the two tests that walk the database, so both look at the same asset.
const char* kDatabase = "data/enemies/EnemiesDatabase";

TEST(EnemyContent, TheDatabaseHoldsEveryKindPistolFirstWithTheirFigures) {
    engine::TestWorld world;
    auto* db = engine::Resources::Load<EnemiesDatabase>(kDatabase);
    ASSERT_NE(db, nullptr);
    struct Case {
        EnemyType type;
        float hp;
        DuoInt damage;
        float vision;
        float attack;
        float speed;
        DuoInt heal;
    };
    // Row order matters: row i is compared with entry i of the database, so moving an enemy there
    // fails the test even when its figures are unchanged.
    const Case cases[] = {
        {EnemyType::Pistol, 40, {8, 12}, 10, 8, 3.5f, {10, 20}},
        {EnemyType::BatMelee, 60, {12, 18}, 10, 1.6f, 4.5f, {10, 20}},
        {EnemyType::Demo, 30, {25, 35}, 10, 2.5f, 5, {10, 20}},
        {EnemyType::Sniper, 35, {20, 28}, 14, 14, 3.5f, {10, 20}},
        {EnemyType::Rifle, 50, {6, 10}, 10, 8, 3.5f, {10, 20}},
        {EnemyType::Cowboy, 45, {7, 11}, 10, 8, 3.5f, {10, 20}},
        {EnemyType::Grenader, 45, {15, 22}, 10, 10, 3.5f, {10, 20}},
        {EnemyType::Shotguner, 55, {5, 8}, 10, 6, 3.5f, {10, 20}},
        {EnemyType::BossBomber, 600, {20, 30}, 20, 8, 3.5f, {30, 40}},
        {EnemyType::BossSniper, 450, {25, 35}, 10, 8, 3.5f, {30, 40}},
    };
    // Stops the test on a size mismatch, since the loop below indexes the database by the table's
    // length.
    ASSERT_EQ(db->Enemies().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const EnemyData& data = db->Enemies()[i];
        SCOPED_TRACE(engine::EnumToString(c.type));
        EXPECT_EQ(data.EnemyType(), c.type);
        const EnemyStats& s = *data.Stats();
        EXPECT_EQ(s.hp, c.hp);
        EXPECT_EQ(s.damage, c.damage);
        EXPECT_EQ(s.VisionRange(), c.vision);
        EXPECT_EQ(s.AttackDistance(), c.attack);
        EXPECT_EQ(s.MoveSpeed(), c.speed);
        EXPECT_EQ(s.healForPlayer, c.heal);
        // From here on the figures are the same for each kind, bosses included, so they stand
        // outside the table.
        EXPECT_EQ(s.FleeDistance(), 3.0f);
        EXPECT_LT(s.PreferedDistanceToPlayer(), 1.0f);  // inside the patrol's arrival distance
        EXPECT_EQ(s.EliteHealthMult(), 2.0f);
        EXPECT_EQ(s.EliteDamageMult(), 1.5f);
    }
}

TEST(EnemyContent, EveryTemplateBuildsAnEnemyOnTheEnemyLayerWithItsMachineAndRagdoll) {
    engine::TestWorld world;
    world.Create("Pools")->AddComponent<PoolManager>();  // the grenade throwers share a pool
    // Capturing starts before the database is loaded, so messages from loading count as well as
    // those from building the enemies.
    engine::LogCapture log;
    auto* db = engine::Resources::Load<EnemiesDatabase>(kDatabase);
    ASSERT_NE(db, nullptr);
    for (const EnemyData& data : db->Enemies()) {
        SCOPED_TRACE(engine::EnumToString(data.EnemyType()));
        ASSERT_NE(data.Prefab(), nullptr);
        engine::GameObject* go = engine::Instantiate(data.Prefab());
        auto* enemy = go->GetComponent<BaseEnemyBehavior>();
        ASSERT_NE(enemy, nullptr);
        enemy->SetEnemyData(&data, false);
        EXPECT_EQ(enemy->Type(), data.EnemyType());
        EXPECT_EQ(go->layer(), engine::LayerMask::NameToLayer("Enemy"));
        EXPECT_TRUE(go->CompareTag("Enemy"));
        EXPECT_NE(enemy->StateMachine(), nullptr);
        EXPECT_NE(enemy->Animator(), nullptr);
        EXPECT_NE(enemy->healthbarBehaviour.Get(), nullptr);
        EXPECT_NE(enemy->meshRenderer.Get(), nullptr);
        // Six body parts and each weapon, which drops loose at death.
        const std::size_t weapons = go->GetComponentsInChildren<WeaponRigBehavior>(true).size();
        EXPECT_EQ(enemy->Ragdoll().rbCases.size(), 6u + weapons);
        // The body mesh follows the ragdoll's root part, so the drawn body falls with it.
        engine::SkinnedMeshRenderer* body = enemy->meshRenderer.Get();
        ASSERT_NE(body, nullptr);
        ASSERT_NE(body->rootBone(), nullptr);
        const engine::Rigidbody* root = body->rootBone()->GetComponent<engine::Rigidbody>();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(body->rootBone()->gameObject()->layer(), RagdollBehavior::RAGDOLL_LAYER);
        EXPECT_TRUE(go->GetComponent<engine::Rigidbody>()->isKinematic());
        EXPECT_EQ(go->transform()->localScale(), engine::Vector3::one);  // bosses scale their model
        const bool boss = data.EnemyType() == EnemyType::BossBomber || data.EnemyType() == EnemyType::BossSniper;
        // Comparing two booleans checks both directions: the two bosses must have the boss tier,
        // and no other kind may have it.
        EXPECT_EQ(enemy->Tier() == EnemyTier::Boss, boss);
        // The same instance is given its data again, now as an elite, so SetEnemyData has to work
        // when called a second time. The elite flag is checked for ordinary kinds only.
        enemy->SetEnemyData(&data, true);
        if (!boss) {
            EXPECT_TRUE(enemy->IsElite());
        }
        engine::Object::Destroy(go);
    }
    // Any captured line fails the test, warnings and plain messages included. The inner check
    // keeps front() from being called on an empty list.
    EXPECT_TRUE(log.Lines().empty()) << (log.Lines().empty() ? "" : log.Lines().front().text);
}

TEST(EnemyContent, AttackClipsFinishBeforeTheyCanLeaveAndHitsPlayOnTheirOwnLayer) {
    engine::TestWorld world;
    for (const char* kind : {"Pistol", "BatMelee", "Demo", "Sniper", "Rifle", "Cowboy", "Grenader", "Shotguner",
                             "BossBomber", "BossSniper"}) {
        SCOPED_TRACE(kind);
        auto* controller = engine::Resources::Load<engine::AnimatorController>(std::string("animation/enemies/") + kind);
        ASSERT_NE(controller, nullptr);
        ASSERT_EQ(controller->layers().size(), 2u);
        EXPECT_EQ(controller->layers()[1].name, "Hit");
        // A transition from any state could cut an attack short whatever exit times its own
        // transitions have, so the base layer must hold none.
        EXPECT_TRUE(controller->layers()[0].anyStateTransitions.empty());
        for (const auto& state : controller->layers()[0].states) {
            if (!state.motion) continue;
            bool finishes = false;
            for (const auto& e : state.motion->events()) {
                if (e.functionName != "OnHitFinishCallback") continue;
                finishes = true;
                EXPECT_LT(e.time, state.motion->length()) << state.name;
            }
            // Only clips that carry the finish event are held to the exit rule; other states may
            // be left at any moment.
            if (!finishes) continue;
            for (const auto& t : state.transitions) {
                // Exit time is a fraction of the clip, so 1.0 means that it has played through.
                // With a finish event at 0.9 s of a 1 s clip, an exit at 0.8 could leave before
                // the event fires.
                EXPECT_TRUE(t.hasExitTime && t.exitTime >= 1.0f) << state.name << " can be left early";
            }
        }
    }
}

TEST(EnemyContent, TheDemoFuseLastsItsCircleTimeAndAVolleyFallsWithinTheCooldown) {
    engine::TestWorld world;
    // Despite its name it collects the times of whichever event is asked for, in the order the
    // clip stores them. A state that is not found gives an empty list, which fails the comparisons
    // below.
    auto finishTime = [](const char* kind, const char* stateName, const char* event) {
        auto* controller = engine::Resources::Load<engine::AnimatorController>(std::string("animation/enemies/") + kind);
        std::vector<float> times;
        for (const auto& state : controller->layers()[0].states) {
            if (state.name != stateName) continue;
            for (const auto& e : state.motion->events()) {
                if (e.functionName == event) times.push_back(e.time);
            }
        }
        return times;
    };
    EXPECT_EQ(finishTime("Demo", "Fuse", "OnHitFinishCallback"), std::vector<float>{1.66f});
    const auto throws = finishTime("BossBomber", "Throw", "OnHitCallback");
    // Three throw events are required before the last one is read, because back() needs a list
    // that is not empty.
    ASSERT_EQ(throws.size(), 3u);
    EXPECT_LT(throws.back(), 1.5f);
}

TEST(EnemyContent, TheBossSniperBulletReachesAStandingPlayerWithinOneStep) {
    engine::TestWorld world;
    auto* bulletTemplate = engine::Resources::LoadTemplate("prefabs/enemies/projectiles/BossSniperBullet");
    ASSERT_NE(bulletTemplate, nullptr);
    auto* sphere = bulletTemplate->GetComponent<engine::SphereCollider>();
    // The collider's radius is in local units, so the template's scale has to be applied to get
    // its size in the world. Only x is read, which fits a uniform scale.
    const float worldRadius = sphere->radius() * bulletTemplate->transform()->localScale().x;
    // The limit comes to 0.2 + 0.5 = 0.7 units. Shrinking either the collider or the template's
    // scale can break this, as their product is what counts.
    EXPECT_GT(worldRadius, 0.2f + 25.0f * 0.02f);
    EXPECT_EQ(bulletTemplate->layer(), engine::LayerMask::NameToLayer("EnemyBullet"));
}

}  // namespace
