/*
 * Checks the weapon list as authored and the static WeaponsController that serves it: levels,
 * cards, unlocks, selection, save names and the refusal of bad content. Adding cards only raises a
 * count; CheckWeaponUpdateState later compares that count with the price of the first level and
 * raises a locked weapon to level 1. Levels, cards and the selection are kept by the save system,
 * which is how they outlast a restart. Each test builds its own PlayerWorld before it touches the
 * controller, whose state is shared and static.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/ContentError.h"
#include "engine/assets/Fields.h"
#include "engine/core/Debug.h"
#include "game/ExtraComponents/Upgrades/UpgradesController.h"
#include "game/Game/Scripts/DropAndChests/Drop.h"
#include "game/Game/Scripts/Upgrades/MinigunUpgrade.h"
#include "game/Game/Scripts/Upgrades/TeslaGunUpgrade.h"
#include "game/Game/Scripts/WeaponSystem/ShotgunBehavior.h"
#include "game/Game/Scripts/WeaponSystem/WeaponsController.h"
#include "game/Modules/SaveModule/SaveController.h"
#include "support/PlayerWorld.h"

using namespace Vornay;
using test_support::PlayerWorld;

namespace {

// Level 0 is a locked weapon and level 1 the first usable stage, in line with the upgrades list,
// where index 0 holds the locked look.
int Level(WeaponType type) { return WeaponsController::GetWeaponUpgrade(type)->UpgradeLevel(); }

TEST(Weapons, TheDatabaseListsTheFourGunsInOrderWithTheirRaritiesAndStages) {
    PlayerWorld game(false);
    const struct {
        WeaponType type;
        Rarity rarity;
        // All the numbers here describe stage 1: cards is its price, and power and range are its
        // values before further upgrades.
        int cards, power;
        float range;
    } expected[] = {{WeaponType::Minigun, Rarity::Common, 0, 10, 7.0f},
                    {WeaponType::Shotgun, Rarity::Uncomon, 6, 18, 6.0f},
                    {WeaponType::LavaLauncher, Rarity::Rare, 10, 24, 8.0f},
                    {WeaponType::TeslaGun, Rarity::Epic, 15, 30, 7.0f}};
    const auto& weapons = WeaponsController::Database()->weapons;
    ASSERT_EQ(weapons.size(), 4u);
    EXPECT_EQ(WeaponsController::Database()->raritySettings.size(), 5u);
    // Pins the printed name as the enum spells it, so renaming the enumerator fails here.
    EXPECT_EQ(engine::EnumToString(Rarity::Uncomon), "Uncomon");
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(weapons[i].type, expected[i].type);
        EXPECT_EQ(weapons[i].rarity, expected[i].rarity);
        EXPECT_NE(weapons[i].icon, nullptr);
        const auto& stages = WeaponsController::GetWeaponUpgrade(expected[i].type)->upgrades;
        ASSERT_EQ(stages.size(), 5u);
        EXPECT_EQ(stages[1].Price(), expected[i].cards);
        EXPECT_EQ(stages[2].Price(), 60);
        EXPECT_EQ(stages[4].Price(), 300);
        EXPECT_EQ(stages[1].Power(), expected[i].power);
        // Stage 4 is three levels above stage 1 and 18 stronger: the minigun goes from 10 to 28,
        // the Tesla gun from 30 to 48.
        EXPECT_EQ(stages[4].Power(), expected[i].power + 18);
        EXPECT_FLOAT_EQ(stages[1].RangeRadius(), expected[i].range);
        EXPECT_NEAR(stages[3].RangeRadius(), expected[i].range + 0.6f, 1e-5f);
        EXPECT_EQ(stages[0].Damage(), stages[1].Damage());  // the locked look repeats the first level
    }
    const auto& lava = WeaponsController::GetWeaponUpgrade(WeaponType::LavaLauncher)->upgrades;
    EXPECT_EQ(lava[2].Damage(), DuoInt(15, 27));
    EXPECT_EQ(WeaponsController::GetWeaponUpgrade(WeaponType::Shotgun)->upgrades[1].BulletsPerShot(), DuoInt(4, 5));
}

TEST(Weapons, OnlyTheMinigunIsUnlockedAtTheFirstCheckAndSavesAreNamedByType) {
    PlayerWorld game(false);
    // The minigun's first stage costs 0 cards, so a count of 0 already reaches the price.
    EXPECT_EQ(Level(WeaponType::Minigun), 1);
    EXPECT_TRUE(WeaponsController::IsWeaponUnlocked(WeaponType::Minigun));
    EXPECT_FALSE(WeaponsController::IsWeaponUnlocked(WeaponType::TeslaGun));
    EXPECT_FALSE(WeaponsController::IsWeaponUnlocked(WeaponType::Dummy));
    // Compares addresses: the weapon must work on the very object the save system holds, since
    // changes to a copy would not reach the save.
    EXPECT_EQ(WeaponsController::GetWeaponData(WeaponType::TeslaGun)->Save(),
              SaveController::GetSaveObject<WeaponSave>("Weapon_TeslaGun").get());
    // This key says Tesla where the weapon's own key says TeslaGun, so the two cannot be built
    // from the same name.
    EXPECT_EQ(WeaponsController::GetWeaponUpgrade(WeaponType::TeslaGun)->UpgradeLevel(),
              SaveController::GetSaveObject<UpgradeSavableObject>("upgrades:Tesla")->upgradeLevel);
    // Writing to the save object directly changes the reported level, which shows that the upgrade
    // reads it from there and keeps no separate copy.
    SaveController::GetSaveObject<UpgradeSavableObject>("upgrades:Tesla")->upgradeLevel = 3;
    EXPECT_EQ(Level(WeaponType::TeslaGun), 3);
    EXPECT_EQ(SaveController::GetSaveObject<GlobalWeaponsSave>("weapon_save")->selectedWeaponIndex, 0);
}

TEST(Weapons, CardsAddUpAndUnlockOnlyAtTheNextCheckWhenTheyReachThePrice) {
    PlayerWorld game(false);
    int changed = 0;
    std::vector<WeaponData*> unlocked;
    WeaponsController::OnWeaponCardsAmountChanged.Add([&] { ++changed; });
    WeaponsController::OnWeaponUnlocked.Add([&](WeaponData* w) { unlocked.push_back(w); });

    WeaponsController::AddCards({WeaponType::Shotgun, WeaponType::Shotgun});
    // One call raises the event once, however many cards it brings. The two single calls below
    // bring the count to 3, and the empty list further down adds nothing.
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(WeaponsController::GetWeaponData(WeaponType::Shotgun)->CardsAmount(), 2);
    WeaponsController::AddCard(WeaponType::Shotgun, 4);
    // This is 14 of the 15 cards needed, so the check below leaves the Tesla gun locked. The
    // shotgun has 2 + 4 = 6, exactly its price.
    WeaponsController::AddCard(WeaponType::TeslaGun, 14);
    EXPECT_EQ(changed, 3);
    EXPECT_FALSE(WeaponsController::IsWeaponUnlocked(WeaponType::Shotgun));  // not when added

    WeaponsController::CheckWeaponUpdateState();
    EXPECT_EQ(Level(WeaponType::Shotgun), 1);
    EXPECT_EQ(Level(WeaponType::TeslaGun), 0);  // one card short
    ASSERT_EQ(unlocked.size(), 1u);
    EXPECT_EQ(unlocked[0]->type, WeaponType::Shotgun);
    EXPECT_EQ(WeaponsController::GetWeaponData(WeaponType::Shotgun)->CardsAmount(), 6);  // cards stay

    WeaponsController::AddCards({});
    EXPECT_EQ(changed, 3);
    engine::LogCapture log;
    // The unlisted type is logged and the rest of the list still counts: 14 + 1 = 15 unlocks the
    // Tesla gun at the next check.
    WeaponsController::AddCards({WeaponType::Dummy, WeaponType::TeslaGun});
    EXPECT_TRUE(log.ContainsSubstring("Dummy"));
    WeaponsController::CheckWeaponUpdateState();
    EXPECT_EQ(Level(WeaponType::TeslaGun), 1);
}

TEST(Weapons, CardsSelectionAndLevelsSurviveARestart) {
    PlayerWorld game(false);
    // 12 covers the price of 10, so the check unlocks the launcher. All 12 must come back after
    // the restart, since an unlock does not spend cards.
    WeaponsController::AddCard(WeaponType::LavaLauncher, 12);
    WeaponsController::CheckWeaponUpdateState();
    WeaponsController::GetWeaponUpgrade(WeaponType::Minigun)->UpgradeStage();
    WeaponsController::SelectWeapon(WeaponType::LavaLauncher);
    game.Restart();
    EXPECT_EQ(WeaponsController::GetWeaponData(WeaponType::LavaLauncher)->CardsAmount(), 12);
    EXPECT_EQ(Level(WeaponType::LavaLauncher), 1);
    EXPECT_EQ(Level(WeaponType::Minigun), 2);
    EXPECT_EQ(WeaponsController::GetCurrentWeapon()->type, WeaponType::LavaLauncher);
}

TEST(Weapons, TheSelectedIndexWrapsAroundBothWays) {
    PlayerWorld game(false);
    const struct {
        int index;
        WeaponType type;
    } cases[] = {{0, WeaponType::Minigun}, {5, WeaponType::Shotgun}, {-1, WeaponType::TeslaGun}, {-6, WeaponType::LavaLauncher}};
    for (const auto& c : cases) {
        // With four weapons, 5 wraps to 1, -1 to 3 and -6 to -6 + 8 = 2. The remainder operator
        // alone gives -2 for -6 % 4, so negative indices need a correction.
        WeaponsController::SetSelectedWeaponIndex(c.index);
        EXPECT_EQ(WeaponsController::GetCurrentWeapon()->type, c.type) << c.index;
    }
}

TEST(Weapons, UnlistedLookupsLogAndFallBackToTheFirstEntry) {
    PlayerWorld game(false);
    engine::LogCapture log;
    EXPECT_EQ(WeaponsController::GetWeaponData(WeaponType::Dummy)->type, WeaponType::Minigun);
    EXPECT_TRUE(log.Contains("Weapon data of type: Dummy is not found"));
    WeaponsController::SelectWeapon(WeaponType::Dummy);
    EXPECT_EQ(WeaponsController::SelectedWeaponIndex(), 0);
    // Drops the last of the five rarities, so the lookup of Legendary below finds no entry and
    // gets the first one, Common.
    WeaponsController::Database()->raritySettings.pop_back();
    EXPECT_EQ(WeaponsController::GetRarityData(Rarity::Legendary)->rarity, Rarity::Common);
    EXPECT_TRUE(log.Contains("Rarity data of type: Legendary is not found"));
}

TEST(Weapons, TheTutorialUpgradeAndTheKeyStagesFollowTheMinigun) {
    PlayerWorld game(false);
    EXPECT_FALSE(WeaponsController::IsTutorialWeaponUpgraded());
    WeaponsController::GetWeaponUpgrade(WeaponType::Minigun)->UpgradeStage();
    EXPECT_TRUE(WeaponsController::IsTutorialWeaponUpgraded());
    // The minigun is at level 2 by now, yet the base power stays that of level 1.
    EXPECT_EQ(WeaponsController::BasePower(), 10);
    const struct {
        int key, power;
    } cases[] = {{-1, 10}, {0, 10}, {1, 16}, {3, 28}, {10, 28}};
    // Key 0 gives the power of level 1 and key 3 that of level 4, 10 + 18 = 28. Keys outside that
    // range are held to its ends: -1 gives 10 and 10 gives 28.
    for (const auto& c : cases) EXPECT_EQ(WeaponsController::GetCeilingKeyPower(c.key), c.power) << c.key;
}

TEST(Weapons, SelectingAWeaponHandsItsGunToThePlayer) {
    PlayerWorld game;
    int selected = 0;
    WeaponsController::OnNewWeaponSelected.Add([&] { ++selected; });
    game.EquipWeapon(WeaponType::Shotgun);
    EXPECT_EQ(selected, 1);
    ASSERT_NE(dynamic_cast<ShotgunBehavior*>(game.player->Weapon()), nullptr);
    // The detector follows the equipped gun: 6.0 is the shotgun's first-stage range, against 7.0
    // for the minigun.
    EXPECT_FLOAT_EQ(game.player->EnemyDetector()->DetectorRadius(), 6.0f);
}

#if GAME_DEVELOPMENT
TEST(Weapons, TheDevelopmentUnlockRaisesLockedWeaponsSilently) {
    PlayerWorld game(false);
    int unlocked = 0;
    WeaponsController::OnWeaponUnlocked.Add([&](WeaponData*) { ++unlocked; });
    WeaponsController::GetWeaponUpgrade(WeaponType::Minigun)->UpgradeStage();
    WeaponsController::UnlockAllWeaponsDev();
    // A weapon that is already unlocked keeps its level; it is not set back to 1.
    EXPECT_EQ(Level(WeaponType::Minigun), 2);
    EXPECT_EQ(Level(WeaponType::TeslaGun), 1);
    // The Tesla gun reaches level 1 without its 15 cards, and the count is not filled up to match.
    EXPECT_EQ(WeaponsController::GetWeaponData(WeaponType::TeslaGun)->CardsAmount(), 0);
    EXPECT_EQ(unlocked, 0);
}
#endif

TEST(Weapons, BadWeaponStagesAreRefusedWithTheField) {
    PlayerWorld game(false);
    // A stage that passes the checks, placed first so that the bad value sits at index 1. Alone it
    // is still refused, under the field upgrades, because one stage is too few.
    const char* valid = R"({"rangeRadius": 5, "fireRate": 1, "bulletSpeed": {"firstValue": 1, "secondValue": 1}})";
    const struct {
        std::string json;
        const char* field;
        // Selects the Tesla upgrade. Its case has both fireRate and bulletSpeed at 0 and is
        // refused for the speed, not the rate.
        bool tesla;
    } cases[] = {
        {std::string(R"({"upgrades": [)") + valid + "]}", "upgrades", false},
        {std::string(R"({"upgrades": [)") + valid + R"(, {"rangeRadius": 0, "fireRate": 1, "bulletSpeed": {"firstValue": 1, "secondValue": 1}}]})",
         "upgrades[1].rangeRadius", false},
        {std::string(R"({"upgrades": [)") + valid + R"(, {"rangeRadius": 1, "fireRate": 0, "bulletSpeed": {"firstValue": 1, "secondValue": 1}}]})",
         "upgrades[1].fireRate", false},
        {std::string(R"({"upgrades": [)") + valid + R"(, {"rangeRadius": 1, "fireRate": 1, "bulletSpeed": {"firstValue": 0, "secondValue": 0}}]})",
         "upgrades[1].bulletSpeed", false},
        {std::string(R"({"upgrades": [)") + valid + R"(, {"rangeRadius": 1, "fireRate": 0, "bulletSpeed": {"firstValue": 0, "secondValue": 0}}]})",
         "upgrades[1].bulletSpeed", true},
    };
    for (const auto& c : cases) {
        std::unique_ptr<BaseWeaponUpgrade> upgrade;
        if (c.tesla) {
            upgrade = std::make_unique<TeslaGunUpgrade>();
        } else {
            upgrade = std::make_unique<MinigunUpgrade>();
        }
        engine::ReadContext context;
        context.file = "test";
        engine::Json json = engine::Json::parse(c.json);
        // The cast gives ReadFields the concrete type to fill, while upgrade itself is held
        // through the base class.
        if (c.tesla) {
            engine::ReadFields(json, static_cast<TeslaGunUpgrade&>(*upgrade), context);
        } else {
            engine::ReadFields(json, static_cast<MinigunUpgrade&>(*upgrade), context);
        }
        try {
            upgrade->OnLoaded();
            // Reached only if OnLoaded accepted the bad stages; without it such a case would pass
            // unnoticed.
            ADD_FAILURE() << c.field;
        } catch (const engine::ContentError& error) {
            EXPECT_EQ(error.field(), c.field);
        }
    }
}

}  // namespace

namespace {

TEST(Weapons, TheCardPickupJoinsTheDropServiceOnce) {
    PlayerWorld game(false);
    engine::GameObject* card = game.world.Create("Card");
    // Switched off because it serves as a template, not as a card lying in the world.
    card->SetActive(false);
    WeaponsController::Instance()->cardTemplate = card;
    WeaponsController::Instance()->Initialise();
    // Repeated on purpose: after a second Initialise the drop service must still find the card
    // item.
    WeaponsController::Instance()->Initialise();
    IDropItem* item = Drop::GetDropItem(DropableItemType::WeaponCard);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->DropItemType(), DropableItemType::WeaponCard);
}

}  // namespace

namespace {

TEST(Weapons, ADatabaseListingATypeTwiceIsRefused) {
    PlayerWorld game(false);
    WeaponDatabase database;
    engine::ReadContext context;
    context.file = "test";
    engine::ReadFields(engine::Json::parse(R"({"weapons": [{"type": "Shotgun"}, {"type": "Shotgun"}], "raritySettings": [{}]})"),
                       database, context);
    try {
        database.OnLoaded();
        ADD_FAILURE();
    } catch (const engine::ContentError& error) {
        // The error names the repeat at index 1, not the first listing at index 0.
        EXPECT_EQ(error.field(), "weapons[1].type");
    }
}

}  // namespace
