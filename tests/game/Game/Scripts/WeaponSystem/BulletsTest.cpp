/*
 * Flies single bullets through a physics world and checks what they hit, how much damage arrives
 * and when they switch off. Fire creates and places a bullet from its template; the test then
 * calls Initialise on it, advances the world and reads the hits recorded by each TestEnemy and the
 * bullet's active state. PlayerWorld is built with false so that no gun adds bullets of its own.
 * The splash formula is checked as a plain function, without flying anything.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/Game/Scripts/WeaponSystem/LavaBulletBehavior.h"
#include "game/Game/Scripts/WeaponSystem/MinigunBulletBehavior.h"
#include "game/Game/Scripts/WeaponSystem/TeslaBulletBehavior.h"
#include "support/PlayerWorld.h"

using namespace Vornay;
using test_support::PlayerWorld;
using test_support::TestEnemy;

namespace {

// Places the bullet and turns it along forward before switching it on, so activation happens at
// the firing pose. The caller must still call Initialise before the world runs.
template <class T>
T* Fire(const char* bulletTemplate, const engine::Vector3& position, const engine::Vector3& forward) {
    engine::GameObject* bullet = engine::Instantiate(engine::Resources::LoadTemplate(bulletTemplate));
    bullet->transform()->SetPositionAndRotation(position, engine::Quaternion::LookRotation(forward));
    bullet->SetActive(true);
    return bullet->GetComponent<T>();
}

TEST(Bullets, AMinigunBulletHitsTheFirstLiveEnemyOnceAndStops) {
    PlayerWorld game(false);
    TestEnemy* dead = game.AddEnemy({0, 0, 3});
    dead->MarkDead();
    TestEnemy* enemy = game.AddEnemy({0, 0, 6});
    auto* bullet = Fire<MinigunBulletBehavior>("prefabs/player/bullets/MinigunBullet", {0, 1, 0}, {0, 0, 1});
    bullet->Initialise(7.0f, 20.0f, enemy, 2.0f, true);
    // At speed 20 half a second covers 10 units, past both enemies at 3 and 6, and ends well
    // before the 2 s lifetime. The bullet is therefore off because of the hit, not the clock.
    game.world.RunFor(0.5f);
    EXPECT_TRUE(dead->hits.empty());  // passed through the dead one
    ASSERT_EQ(enemy->hits.size(), 1u);
    EXPECT_FLOAT_EQ(enemy->hits[0].damage, 7.0f);
    EXPECT_FALSE(bullet->gameObject()->activeSelf());
}

TEST(Bullets, ABulletTimesOutOnlyWithAPositiveTime) {
    PlayerWorld game(false);
    auto* timed = Fire<MinigunBulletBehavior>("prefabs/player/bullets/MinigunBullet", {0, 1, 0}, {0, 0, 1});
    timed->Initialise(1.0f, 0.0f, nullptr, 0.6f, true);
    auto* endless = Fire<MinigunBulletBehavior>("prefabs/player/bullets/MinigunBullet", {5, 1, 0}, {0, 0, 1});
    endless->Initialise(1.0f, 0.0f, nullptr, 0.0f, true);
    // 0.55 s is just under the 0.6 s lifetime, and the next 0.1 s brings the total to 0.65. Speed
    // 0 keeps both bullets in place, away from any hit.
    game.world.RunFor(0.55f);
    EXPECT_TRUE(timed->gameObject()->activeSelf());
    game.world.RunFor(0.1f);
    EXPECT_FALSE(timed->gameObject()->activeSelf());
    game.world.RunFor(5.0f);
    EXPECT_TRUE(endless->gameObject()->activeSelf());
}

TEST(Bullets, BulletsPassTheDetectorItemsRagdollPartsAndThePlayerButStopAtWalls) {
    PlayerWorld game(false);
    const struct {
        const char* layer;
        bool stops;
    } cases[] = {{"Trigger", false}, {"Item", false}, {"Ragdoll", false}, {"Player", false}, {"Obstacle", true}};
    // Each layer gets its own lane, 4 units apart with boxes 1 wide, so a bullet meets just its
    // own box. The lane's x also labels a failure.
    float x = 0.0f;
    std::vector<std::pair<MinigunBulletBehavior*, bool>> bullets;
    for (const auto& c : cases) {
        engine::GameObject* thing = game.world.Create(c.layer);
        thing->SetLayer(engine::LayerMask::NameToLayer(c.layer));
        thing->transform()->SetPosition({x, 1, 3});
        thing->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        auto* box = thing->AddComponent<engine::BoxCollider>();
        box->SetSize({1, 2, 1});
        box->SetIsTrigger(std::string(c.layer) != "Obstacle");
        auto* bullet = Fire<MinigunBulletBehavior>("prefabs/player/bullets/MinigunBullet", {x, 1, 0}, {0, 0, 1});
        // Lifetime 0 means no timeout, so an inactive bullet was stopped by its box. Speed 10 for
        // 0.5 s covers 5 units, enough to cross the box from z 2.5 to 3.5.
        bullet->Initialise(1.0f, 10.0f, nullptr, 0.0f, true);
        bullets.emplace_back(bullet, c.stops);
        x += 4.0f;
    }
    game.world.RunFor(0.5f);
    for (const auto& [bullet, stops] : bullets) {
        EXPECT_EQ(bullet->gameObject()->activeSelf(), !stops) << bullet->transform()->position().x;
    }
}

TEST(Bullets, ATeslaBoltHitsItsGoalFullDamageFirstThenThreeTenths) {
    PlayerWorld game(false);  // no gun: only this bullet flies
    TestEnemy* first = game.AddEnemy({0, 0, 3});
    TestEnemy* second = game.AddEnemy({0, 0, 6});
    TestEnemy* third = game.AddEnemy({0, 0, 9});
    TestEnemy* fourth = game.AddEnemy({0, 0, 12});
    auto* bolt = Fire<TeslaBulletBehavior>("prefabs/player/bullets/TeslaBullet", {0, 1, 0.5f}, {0, 0, 1});
    bolt->Initialise(10.0f, 20.0f, first, 5.0f, false, 0.2f);
    bolt->SetTargetsHitGoal(3);
    // At speed 20 this time allows 30 units, well past the fourth enemy at 12, so that one is
    // spared by the goal of 3 and not by distance. The first target takes 10, the later ones 10 *
    // 0.3 = 3.
    game.world.RunFor(1.5f);
    ASSERT_EQ(first->hits.size(), 1u);
    ASSERT_EQ(second->hits.size(), 1u);
    ASSERT_EQ(third->hits.size(), 1u);
    EXPECT_FLOAT_EQ(first->hits[0].damage, 10.0f);
    EXPECT_FLOAT_EQ(second->hits[0].damage, 3.0f);
    EXPECT_FLOAT_EQ(third->hits[0].damage, 3.0f);
    EXPECT_TRUE(fourth->hits.empty());
    EXPECT_EQ(first->stuns, 1);
    EXPECT_FALSE(bolt->gameObject()->activeSelf());
}

TEST(Bullets, ATeslaBoltWhoseTargetsAllDiedDisappearsOnTheNextStep) {
    PlayerWorld game(false);  // no gun: only this bullet flies
    TestEnemy* enemy = game.AddEnemy({0, 0, 20});
    auto* bolt = Fire<TeslaBulletBehavior>("prefabs/player/bullets/TeslaBullet", {0, 1, 0.5f}, {0, 0, 1});
    bolt->Initialise(10.0f, 20.0f, enemy, 5.0f, false, 0.2f);
    bolt->SetTargetsHitGoal(2);
    EXPECT_EQ(bolt->TargetsCount(), 1u);
    enemy->TakeDamage(1000.0f, {}, {});
    // Two frames at speed 20 cover about 0.8 units, far short of the enemy at z 20, so the bolt
    // ends because its last target died and not through a hit.
    game.world.Frame(0.02f);
    game.world.Frame(0.02f);
    EXPECT_FALSE(bolt->gameObject()->activeSelf());
}

TEST(Bullets, TheSplashDamageFallsWithTheDistanceToTheCentre) {
    const DuoInt pair(10, 20);
    const struct {
        // Damage falls from the pair's upper value at the centre to the lower one at the radius,
        // here 4, and stays there beyond it. Distance 1 gives 20 - 10 * 0.25 = 17.5, expected as
        // 18, while distance 3 gives 12.5, expected as 12: halves go to the even number.
        float distance;
        int damage;
    } cases[] = {{0, 20}, {1, 18}, {2, 15}, {3, 12}, {4, 10}, {5, 10}};
    for (const auto& c : cases) EXPECT_EQ(LavaBulletBehavior::SplashDamage(pair, c.distance, 4.0f), c.damage) << c.distance;
    // A radius of 0 leaves nothing to divide the distance by, and the full 20 is expected.
    EXPECT_EQ(LavaBulletBehavior::SplashDamage(pair, 1.0f, 0.0f), 20);
}

TEST(Bullets, ALavaBombLandsAndHitsEachLiveEnemyOnceAtItsNearestCollider) {
    PlayerWorld game(false);  // no gun: only this bullet flies
    TestEnemy* enemy = game.AddEnemy({0, 0, 5});
    // A second body collider on the enemy layer, farther off.
    auto* extra = enemy->gameObject()->AddComponent<engine::SphereCollider>();
    extra->SetIsTrigger(true);
    extra->SetCenter({0, 0, 1});
    TestEnemy* dead = game.AddEnemy({1, 0, 5});
    dead->MarkDead();
    auto* bomb = Fire<LavaBulletBehavior>("prefabs/player/bullets/LavaBullet", {0, 1, 0}, {0, 0, 1});
    bomb->Initialise(DuoInt(10, 20), 1.25f, enemy, 0.0f, false, 8.0f, nullptr, DuoFloat(2.0f, 5.0f), 2.5f);
    game.world.RunFor(1.0f);
    ASSERT_EQ(enemy->hits.size(), 1u);
    EXPECT_GE(enemy->hits[0].damage, 10.0f);
    EXPECT_LE(enemy->hits[0].damage, 20.0f);
    EXPECT_TRUE(dead->hits.empty());
    EXPECT_FALSE(bomb->gameObject()->activeSelf());
}

TEST(Bullets, AWallEndsALavaBombWithoutASplash) {
    PlayerWorld game(false);  // no gun: only this bullet flies
    TestEnemy* enemy = game.AddEnemy({0, 0, 6});
    // The wall spans z 2.75 to 3.25, between the bomb's start and the enemy, and its top is at y
    // 5, four units above the start.
    game.AddWall({0, 1, 3}, {6, 8, 0.5f});
    auto* bomb = Fire<LavaBulletBehavior>("prefabs/player/bullets/LavaBullet", {0, 1, 0}, {0, 0, 1});
    bomb->Initialise(DuoInt(10, 20), 1.25f, enemy, 0.0f, false, 8.0f, nullptr, DuoFloat(2.0f, 5.0f), 2.5f);
    game.world.RunFor(1.5f);
    EXPECT_FALSE(bomb->gameObject()->activeSelf());
    EXPECT_TRUE(enemy->hits.empty());
}

}  // namespace
