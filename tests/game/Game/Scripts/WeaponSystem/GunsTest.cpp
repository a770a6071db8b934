/*
 * Runs equipped guns against test enemies and checks when they fire, how many bullets leave and
 * what damage lands. The GunClock tests lengthen the fixed step to 0.25 s and detect shots by
 * growth in the number of active bullets. TuneStage overwrites fields of an upgrade stage from
 * JSON, which lets a test pin a random range to a single value. Some tests leave the enemy for the
 * player to detect; where timing matters, TryAddClosestEnemy puts it forward at once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/Game/Scripts/Player/CharacterBehaviour.h"
#include "game/Game/Scripts/WeaponSystem/BaseGunBehavior.h"
#include "game/Game/Scripts/WeaponSystem/MiniGunBehavior.h"
#include "game/Game/Scripts/WeaponSystem/PlayerBulletBehavior.h"
#include "game/Game/Scripts/WeaponSystem/TeslaGunBehavior.h"
#include "game/Game/Scripts/WeaponSystem/WeaponsController.h"
#include "support/PlayerWorld.h"

using namespace Vornay;
using test_support::PlayerWorld;
using test_support::TestEnemy;

namespace {

const char* kStill = R"({"bulletSpeed": {"firstValue": 0, "secondValue": 0}})";


// Bullets stand still and live long, so each shot adds to the active bullets on the step it is
// fired. The target is in range from the first step.
class GunClock : public ::testing::Test {
protected:
    void SetUp() override { engine::Time::SetFixedDeltaTime(0.25f); }
    // The fixed step is global, so it is put back for the tests that follow in the same process.
    void TearDown() override { engine::Time::SetFixedDeltaTime(0.02f); }

    TestEnemy* AddTarget() {
        TestEnemy* enemy = game.AddEnemy({0.0f, 0.0f, 6.0f});
        CharacterBehaviour::TryAddClosestEnemy(enemy);
        return enemy;
    }
    // Steps of 0.25 s; the times at which the number of fired bullets grew.
    std::vector<float> ShotTimes(int steps) {
        std::vector<float> times;
        int fired = game.ActiveBullets();
        for (int i = 0; i < steps; ++i) {
            game.world.Frame(0.25f);
            const int now = game.ActiveBullets();
            // Notes a step once however many bullets left on it, and would miss a shot if a bullet
            // vanished on the same step, hence the still, long-lived bullets. Multiples of 0.25
            // are exact in binary, which lets the callers compare times for equality.
            if (now > fired) times.push_back(engine::Time::time());
            fired = now;
        }
        return times;
    }
    PlayerWorld game;
};

TEST_F(GunClock, TheMinigunFiresWhenItsDelayHasStrictlyPassed) {
    PlayerWorld::TuneStage(WeaponType::Minigun, 1, R"({"fireRate": 2, "bulletSpeed": {"firstValue": 0, "secondValue": 0}})");
    dynamic_cast<MiniGunBehavior*>(game.player->Weapon())->bulletDisableTime = 100.0f;
    AddTarget();
    // Rate 2 means a delay of 0.5 s. After the shot at 0.25 the step at 0.75 is exactly 0.5 s
    // later and does not fire, so the next shot falls at 1.0, and the one after at 1.75 instead of
    // 1.5.
    EXPECT_EQ(ShotTimes(8), (std::vector<float>{0.25f, 1.0f, 1.75f}));
}

TEST_F(GunClock, TheTeslaGunFiresAFullChargeAfterTheTarget) {
    game.EquipWeapon(WeaponType::TeslaGun);
    PlayerWorld::TuneStage(WeaponType::TeslaGun, 1, kStill);
    AddTarget();
    // Charging starts at 0.25 and lasts 1.25 s, giving 1.5. The next charge starts one step later,
    // at 1.75, and gives 3.0.
    EXPECT_EQ(ShotTimes(12), (std::vector<float>{1.5f, 3.0f}));
}

TEST_F(GunClock, TheTeslaGunLosesItsChargeWithTheTargetAndChargesAfreshForTheNext) {
    game.EquipWeapon(WeaponType::TeslaGun);
    PlayerWorld::TuneStage(WeaponType::TeslaGun, 1, kStill);
    TestEnemy* first = AddTarget();
    EXPECT_TRUE(ShotTimes(3).empty());  // charging from 0.25
    first->TakeDamage(1000.0f, {}, {});  // lost at 1.0
    auto* tesla = dynamic_cast<TeslaGunBehavior*>(game.player->Weapon());
    ASSERT_NE(tesla, nullptr);
    EXPECT_TRUE(ShotTimes(1).empty());
    EXPECT_FALSE(tesla->IsCharging());
    AddTarget();  // back at 1.25
    // The new charge gives 1.25 + 1.25 = 2.5. Had the charge begun at 0.25 been kept, the shot
    // would have come at 1.5.
    EXPECT_EQ(ShotTimes(6), (std::vector<float>{2.5f}));
}

TEST(Guns, EachBulletDealsTheStageDamageTimesTheCharacterMultiplier) {
    PlayerWorld game;
    // Equal bounds take the randomness out of the damage, so each hit can be compared with 4 *
    // 1.0.
    PlayerWorld::TuneStage(WeaponType::Minigun, 1, R"({"damage": {"firstValue": 4, "secondValue": 4}})");
    TestEnemy* enemy = game.AddEnemy({0.2f, 0.0f, 4.0f});
    game.world.RunFor(0.5f);
    ASSERT_FALSE(enemy->hits.empty());
    for (const auto& hit : enemy->hits) EXPECT_FLOAT_EQ(hit.damage, 4.0f);  // Rookie's multiplier is 1.0
    EXPECT_TRUE(game.player->IsCloseEnemyFound());
}

// Melee enemies fight pressed against the player: every gun of the content keeps hitting one there
// as it hits one across the room, so no enemy can stand where the player cannot shoot it.
TEST(Guns, EveryGunHitsAnEnemyAtArmsLengthAsWellAsOneFarther) {
    // Each measurement gets a fresh PlayerWorld, so no bullets or damage carry over from the last
    // one. The 10000 health is there to keep the enemy standing for the whole 3 s.
    const auto damageAt = [](WeaponType type, float distance) {
        PlayerWorld game;
        game.EquipWeapon(type, 1);
        TestEnemy* enemy = game.AddEnemy({0, 0, distance}, 10000.0f);
        game.world.RunFor(3.0f);
        return enemy->TotalDamage();
    };
    for (WeaponType type : {WeaponType::Minigun, WeaponType::Shotgun, WeaponType::LavaLauncher, WeaponType::TeslaGun}) {
        SCOPED_TRACE(engine::EnumToString(type));
        const float far = damageAt(type, 3.0f);
        // Without this, a gun that hits at neither distance would pass the next check as 0 >= 0.
        EXPECT_GT(far, 0.0f);
        EXPECT_GE(damageAt(type, 0.8f), 0.75f * far);
    }
}

TEST(Guns, AWallInTheWayMarksTheTargetUnreachableAndNothingIsFired) {
    PlayerWorld game;
    TestEnemy* enemy = game.AddEnemy({0.0f, 0.0f, 5.0f});
    // The wall stands halfway, and the enemy at 5 is within the minigun's range of 7, so it is the
    // wall that holds the fire.
    game.AddWall({0.0f, 1.0f, 2.5f}, {4.0f, 3.0f, 0.3f});
    game.world.RunFor(1.0f);
    EXPECT_TRUE(enemy->hits.empty());
    EXPECT_EQ(game.ActiveBullets(), 0);
    auto* ring = game.player->TargetRing()->GetComponentInChildren<engine::MeshRenderer>();
    EXPECT_EQ(ring->material()->color(), game.player->targetRingDisabledColor);
}

TEST(Guns, AMinigunFiresEveryStreamOfEveryVolley) {
    PlayerWorld game;
    PlayerWorld::TuneStage(WeaponType::Minigun, 1, R"({"bulletsPerShot": {"firstValue": 2, "secondValue": 2}})");
    auto* minigun = dynamic_cast<MiniGunBehavior*>(game.player->Weapon());
    minigun->bulletStreamAngles = {-10.0f, 0.0f, 10.0f};
    game.AddEnemy({0.0f, 0.0f, 6.5f});
    game.world.Frames(3);
    // Two bullets for each of the three stream angles make 2 * 3 = 6 from one volley.
    EXPECT_EQ(game.ActiveBullets(), 6);
}

TEST(Guns, AnUpgradeKeepsTheBulletPoolAndANewTemplateClearsTheOldOne) {
    PlayerWorld game;
    Pool* pool = game.player->Weapon()->BulletPool();
    ASSERT_NE(pool, nullptr);
    WeaponsController::GetWeaponUpgrade(WeaponType::Minigun)->UpgradeStage();
    WeaponsController::WeaponUpgraded(WeaponsController::GetCurrentWeapon());
    EXPECT_EQ(game.player->Weapon()->BulletPool(), pool);
    // Level 2 adds 0.3 to the range of 7.0, and WeaponUpgraded has to pass it on to the detector.
    EXPECT_FLOAT_EQ(game.player->EnemyDetector()->DetectorRadius(), 7.3f);

    // Counted before the switch, with inactive bullets included. If the old pool outlived its gun,
    // the count after the switch would be 10 instead of 5.
    const std::size_t objects = engine::FindObjectsOfType<PlayerBulletBehavior>(true).size();
    game.EquipWeapon(WeaponType::Shotgun);
    game.world.Frame();
    // The minigun's pool went with its gun; the shotgun has its own of five.
    EXPECT_EQ(engine::FindObjectsOfType<PlayerBulletBehavior>(true).size(), 5u);
    EXPECT_EQ(objects, 5u);
}

}  // namespace

namespace {

TEST(Guns, AShotgunFiringOnePelletFiresItStraight) {
    PlayerWorld game;
    game.EquipWeapon(WeaponType::Shotgun);
    PlayerWorld::TuneStage(WeaponType::Shotgun, 1,
                           R"({"bulletsPerShot": {"firstValue": 1, "secondValue": 1}, "bulletSpeed": {"firstValue": 0, "secondValue": 0}})");
    TestEnemy* enemy = game.AddEnemy({0, 0, 5});
    CharacterBehaviour::TryAddClosestEnemy(enemy);
    ASSERT_TRUE(game.world.RunUntil([&] { return game.ActiveBullets() == 1; }, 30));
    for (const auto& pellet : game.player->Weapon()->BulletPool()->pooledObjects()) {
        // Pellets still waiting in the pool have not been fired, so their direction says nothing.
        if (!pellet->activeSelf()) continue;
        const engine::Vector3 forward = pellet->transform()->forward();
        const engine::Vector3 facing = game.player->transform()->forward();
        // Both vectors have length 1, so the dot product is the cosine of the angle between them;
        // 1e-4 allows about 0.8 degrees.
        EXPECT_NEAR(engine::Vector3::Dot(forward, facing), 1.0f, 1e-4f);
    }
}

}  // namespace
