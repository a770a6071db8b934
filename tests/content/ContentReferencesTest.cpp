/*
 * Walks the JSON content tree on disk and checks it with the game's own loaders, then checks links
 * that span several databases. The first test picks a loader for each file and reports load
 * failures, content exceptions and logged errors under that file's path. The remaining tests share
 * a fixture that loads the game settings and initialises the levels database before any world is
 * read. They gather kinds into sets and compare those sets, so adding or removing an enemy, weapon
 * or character means updating the expected counts here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/ContentError.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestWorld.h"
#include "engine/sdk/AdMediationSettings.h"
#include "engine/sdk/AdMediationStandIn.h"
#include "engine/sdk/AndroidBridgeSettings.h"
#include "engine/sdk/AndroidDevice.h"
#include "engine/sdk/RemoteConfigStandIn.h"
#include "engine/sdk/StandInSettings.h"
#include "game/ExtraComponents/Upgrades/BaseUpgrade.h"
#include "game/ExtraComponents/Upgrades/UpgradesDatabase.h"
#include "game/Game/Scripts/Characters/CharactersDatabase.h"
#include "game/Game/Scripts/Enemy/BaseEnemyBehavior.h"
#include "game/Game/Scripts/Enemy/EnemiesDatabase.h"
#include "game/Game/Scripts/LevelSystem/GameSettings.h"
#include "game/Game/Scripts/LevelSystem/LevelData.h"
#include "game/Game/Scripts/LevelSystem/LevelsDatabase.h"
#include "game/Game/Scripts/LevelSystem/WorldData.h"
#include "game/Game/Scripts/WeaponSystem/WeaponDatabase.h"
#include "game/publisher/ConfigurationManager.h"

using namespace Vornay;

namespace {

// Every content file under assets/, by asset path ("levels/World_01").
std::vector<std::string> ContentFiles() {
    std::vector<std::string> paths;
    const std::filesystem::path root = engine::Resources::root();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        // Turns a disk path into an asset path: root/levels/World_01.json becomes levels/World_01.
        // The generic form uses forward slashes on every platform, which the path comparisons in
        // LoadWithItsReader rely on.
        std::string path = std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
        paths.push_back(std::move(path));
    }
    // Directory iteration order is unspecified, so sorting keeps the order of loading and of
    // failures the same between runs.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Reads one file with the reader the game uses for it: data assets and templates through the asset
// loader, scenes through the scene builder, the stand-ins' settings through their own records.
void LoadWithItsReader(const std::string& path, engine::TestWorld& world) {
    // The branches go by the file's top-level keys first and by its path only afterwards, so a
    // file holding both "$type" and "prefab" is read as an asset. A failed ASSERT returns from
    // this helper alone, and the caller still checks the log and moves on to the next file.
    const engine::Json json = engine::Resources::ReadJson(path);
    if (json.contains("$type")) {
        ASSERT_NE(engine::Resources::LoadAsset(path, typeid(engine::Asset)), nullptr);
    } else if (json.contains("prefab")) {
        ASSERT_NE(engine::Resources::LoadTemplate(path), nullptr);
    } else if (json.contains("scene")) {
        // Built with their objects active: every template instance and in-file reference resolves.
        ASSERT_NE(world.LoadScene(path), nullptr);
    } else if (path == engine::sdk::AdMediationStandIn::kSettingsPath) {
        engine::sdk::AdMediationSettings settings;
        ASSERT_TRUE(engine::sdk::StandInSettings::Read(path, settings));
    } else if (path == engine::sdk::AndroidDevice::kSettingsPath) {
        engine::sdk::AndroidBridgeSettings settings;
        ASSERT_TRUE(engine::sdk::StandInSettings::Read(path, settings));
    } else if (path == engine::sdk::RemoteConfigStandIn::kAssetPath) {
        // The defaults a first launch plays on: the ad policy and the publisher's games.
        using Ostrel::ConfigurationManager;
        ASSERT_TRUE(json.contains(ConfigurationManager::AdsConfigurationKey));
        EXPECT_TRUE(json[ConfigurationManager::AdsConfigurationKey].is_object());
        ASSERT_TRUE(json.contains(ConfigurationManager::TambleAppsConfigurationKey));
        // ParseGames takes text, so the parsed value is dumped back to a string. The result is
        // optional and must be checked before it is dereferenced.
        const auto games = ConfigurationManager::ParseGames(json[ConfigurationManager::TambleAppsConfigurationKey].dump());
        ASSERT_TRUE(games.has_value());
        EXPECT_FALSE(games->empty());
    } else if (path == "settings/build") {
        // Without this check an empty scene list would pass, because the loop below would have
        // nothing to look at.
        ASSERT_FALSE(engine::SceneBuilder::BuildScenes().empty());
        for (const auto& scene : engine::SceneBuilder::BuildScenes()) {
            EXPECT_TRUE(engine::Resources::Exists(scene.path)) << scene.path;
        }
    } else {
        // A new sort of content file fails here until it gets a branch of its own.
        ADD_FAILURE() << "no reader knows the file";
    }
}

TEST(Content, EveryFileLoadsWithTheStrictReaderAndEveryReferenceInItResolves) {
    const std::vector<std::string> files = ContentFiles();
    // A floor rather than an exact count: it catches a wrong root or a scan that finds too little,
    // which would otherwise let the loop pass almost unchecked.
    ASSERT_GE(files.size(), 200u);
    for (const std::string& path : files) {
        SCOPED_TRACE(path);
        // World and log capture are created anew for each file, so captured lines are reported
        // under the path that was being loaded.
        engine::TestWorld world;
        engine::LogCapture log;
        try {
            LoadWithItsReader(path, world);
        } catch (const engine::ContentError& e) {
            // Recorded as a non-fatal failure so one broken file doesn't hide the others. Other
            // exception types aren't caught here and end the loop.
            ADD_FAILURE() << e.what();
        }
        // A reference the reader let pass as missing says so in the log.
        for (const auto& line : log.Lines()) {
            if (line.type == engine::LogType::Error) {
                ADD_FAILURE() << line.text;
            }
        }
    }
}

// What ties the databases together by kind rather than by file: rooms place enemy kinds, rewards
// name weapons, weapons name their upgrades.
class ContentLinks : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so the tests can use settings and
    // its levels database without checking them again.
    void SetUp() override {
        settings = engine::Resources::Load<GameSettings>("settings/game_settings");
        ASSERT_NE(settings, nullptr);
        ASSERT_NE(settings->levelsDatabase, nullptr);
        settings->levelsDatabase->Initialise();
    }
    // Refers to the database's own list rather than a copy, and is valid only once SetUp has
    // succeeded.
    [[nodiscard]] const std::vector<WorldData*>& Worlds() const { return settings->levelsDatabase->worlds; }

    engine::TestWorld world;
    // Not owned by the fixture, which never deletes it.
    GameSettings* settings = nullptr;
};

TEST_F(ContentLinks, EveryEnemyKindIsPlacedAndEveryPlacedKindHasItsTemplate) {
    auto* enemies = engine::Resources::Load<EnemiesDatabase>("data/enemies/EnemiesDatabase");
    ASSERT_NE(enemies, nullptr);
    std::set<EnemyType> placed;
    std::set<EnemyType> bossesInLastRooms;
    for (WorldData* w : Worlds()) {
        for (const LevelData& level : w->levels) {
            for (std::size_t r = 0; r < level.rooms.size(); ++r) {
                for (const EnemyEntityData& entity : level.rooms[r].enemyEntities) {
                    placed.insert(entity.enemyType);
                    const EnemyData* data = enemies->GetEnemyData(entity.enemyType);
                    ASSERT_NE(data, nullptr);
                    // Checks the lookup both ways: an entry returned for a different kind would
                    // pass the null check but fail here.
                    EXPECT_EQ(data->EnemyType(), entity.enemyType);
                    ASSERT_NE(data->Prefab(), nullptr);
                    EXPECT_NE(data->Prefab()->GetComponent<BaseEnemyBehavior>(), nullptr);
                    const bool boss = entity.enemyType == EnemyType::BossBomber || entity.enemyType == EnemyType::BossSniper;
                    // With three rooms only r = 2 passes, since 2 + 1 == 3. A boss in an earlier
                    // room, or in a level of another type, still counts as placed but not as
                    // guarding a last room.
                    if (boss && r + 1 == level.rooms.size() && level.type == LevelType::Boss) {
                        bossesInLastRooms.insert(entity.enemyType);
                    }
                }
            }
        }
    }
    std::set<EnemyType> kinds;
    for (const EnemyData& data : enemies->Enemies()) kinds.insert(data.EnemyType());
    // Equality works in both directions, so a kind listed in the database but placed in no room
    // fails too.
    EXPECT_EQ(placed, kinds);
    EXPECT_EQ(kinds.size(), 10u);
    // Each boss guards the last room of a boss level.
    EXPECT_EQ(bossesInLastRooms, (std::set<EnemyType>{EnemyType::BossBomber, EnemyType::BossSniper}));
}

TEST_F(ContentLinks, EveryWeaponHasItsUpgradeAndEveryRewardedCardNamesAWeapon) {
    auto* weapons = engine::Resources::Load<WeaponDatabase>("data/weapons/WeaponDatabase");
    auto* upgrades = engine::Resources::Load<UpgradesDatabase>("data/upgrades/UpgradesDatabase");
    ASSERT_NE(weapons, nullptr);
    ASSERT_NE(upgrades, nullptr);
    std::set<WeaponType> weaponTypes;
    std::set<UpgradeType> upgradeTypes;
    // Upgrade types are collected first because the weapon loop below looks them up.
    for (BaseUpgrade* upgrade : upgrades->upgrades) {
        ASSERT_NE(upgrade, nullptr);
        upgradeTypes.insert(upgrade->GetUpgradeType());
        EXPECT_FALSE(upgrade->Upgrades().empty()) << engine::EnumToString(upgrade->GetUpgradeType());
    }
    for (const WeaponData& weapon : weapons->weapons) {
        weaponTypes.insert(weapon.Type());
        EXPECT_TRUE(upgradeTypes.contains(weapon.UpgradeType())) << weapon.name;
    }
    // Counts distinct types, so two entries sharing a type count once.
    EXPECT_EQ(weaponTypes.size(), 4u);
    // The first weapon is the minigun every fresh save starts with.
    ASSERT_FALSE(weapons->weapons.empty());
    EXPECT_EQ(weapons->weapons.front().Type(), WeaponType::Minigun);

    std::set<WeaponType> rewarded;
    for (WorldData* w : Worlds()) {
        for (const LevelData& level : w->levels) {
            for (const DropData& drop : level.dropData) {
                // The card type is read only for weapon card drops; other drops are skipped.
                if (drop.dropType != DropableItemType::WeaponCard) continue;
                EXPECT_TRUE(weaponTypes.contains(drop.cardType)) << engine::EnumToString(drop.cardType);
                EXPECT_GT(drop.amount, 0);
                rewarded.insert(drop.cardType);
            }
        }
    }
    // Every weapon but the first can be earned by playing.
    EXPECT_EQ(rewarded.size() + 1, weaponTypes.size());
    // The count alone isn't enough: minigun cards plus two other weapons would also give 3 + 1 =
    // 4. Ruling out the minigun leaves exactly the other three types.
    EXPECT_FALSE(rewarded.contains(WeaponType::Minigun));
}

TEST_F(ContentLinks, ThreeCharactersEachWithStagesAndUpgradesTheFirstFree) {
    auto* characters = engine::Resources::Load<CharactersDatabase>("data/characters/CharactersDatabase");
    ASSERT_NE(characters, nullptr);
    // Fatal, because the last check takes the front of this list.
    ASSERT_EQ(characters->Characters().size(), 3u);
    for (const Character& character : characters->Characters()) {
        EXPECT_FALSE(character.Stages().empty());
        for (const CharacterStageData& stage : character.Stages()) EXPECT_NE(stage.Template(), nullptr);
        // Also fatal, since front() on an empty upgrade list would be undefined behaviour.
        ASSERT_FALSE(character.Upgrades().empty());
    }
    // Only the first character's first upgrade has to cost nothing; no other price is checked.
    EXPECT_EQ(characters->Characters().front().Upgrades().front().price, 0);
}

}  // namespace
