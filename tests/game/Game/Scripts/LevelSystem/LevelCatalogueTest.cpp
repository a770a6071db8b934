/*
 * Covers the level catalogue, the split of a level's reward among rooms and chests, the authored
 * settings, the mirroring of editor items and the saved progress. Most tests build small worlds or
 * levels in memory through the helpers and compare exact results. The reward tests call one static
 * distribution step and then read its results back from LevelController, so each new call replaces
 * what the previous one left. The authored content tests load the real settings and check rules
 * that the data must keep.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/TestWorld.h"
#include "game/Game/Scripts/LevelSystem/GameSettings.h"
#include "game/Game/Scripts/LevelSystem/LevelController.h"
#include "game/Game/Scripts/LevelSystem/LevelsDatabase.h"
#include "game/Game/ExperienceModule/ExperienceDatabase.h"

using namespace Vornay;

namespace {

// The new world is handed to Resources::Adopt and not deleted here. Counts must not be negative,
// because they are cast to an unsigned size.
WorldData* MakeWorld(int levels, int roomsPerLevel = 1) {
    auto* world = static_cast<WorldData*>(engine::Resources::Adopt(new WorldData()));
    world->levels.resize(static_cast<std::size_t>(levels));
    for (LevelData& level : world->levels) level.rooms.resize(static_cast<std::size_t>(roomsPerLevel));
    return world;
}

LevelsDatabase* MakeCatalogue(std::vector<WorldData*> worlds) {
    auto* database = static_cast<LevelsDatabase*>(engine::Resources::Adopt(new LevelsDatabase()));
    // The worlds go in before Initialise, so that it works on the full list.
    database->worlds = std::move(worlds);
    database->Initialise();
    return database;
}

TEST(LevelCatalogue, WorldsWrapAndAMissingLevelFallsBackToAnExistingOne) {
    engine::TestWorld world;
    WorldData* first = MakeWorld(3);
    WorldData* second = MakeWorld(3);
    LevelsDatabase* catalogue = MakeCatalogue({first, second});
    // World indices wrap around the two worlds: 2 % 2 gives the first and 3 % 2 the second.
    EXPECT_EQ(catalogue->GetWorld(2), first);
    EXPECT_EQ(catalogue->GetWorld(3), second);
    EXPECT_EQ(catalogue->GetLevel(1, 2), &second->levels[2]);
    EXPECT_EQ(catalogue->GetLevel(1, 2)->world, second);
    // Level 1 of three is followed by level 2 in the same world. Level 2 of the second world is
    // the very last, and the wrapping of worlds does not count as a next level.
    EXPECT_TRUE(catalogue->DoesNextLevelExist(0, 1));
    EXPECT_FALSE(catalogue->DoesNextLevelExist(1, 2));
    // No level has index 99, so an existing one is drawn instead. It may come from either world,
    // hence the repeated tries and the loose check.
    for (int i = 0; i < 20; ++i) {
        const LevelData* level = catalogue->GetLevel(0, 99);
        ASSERT_NE(level, nullptr);
        EXPECT_TRUE(level->world == first || level->world == second);
    }
}

TEST(LevelCatalogue, AnEmptyCatalogueGivesNoLevelAndSaysSo) {
    engine::TestWorld world;
    engine::LogCapture log;
    EXPECT_EQ(MakeCatalogue({})->GetLevel(0, 0), nullptr);
    EXPECT_EQ(MakeCatalogue({MakeWorld(0), MakeWorld(0)})->GetRandomLevel(), nullptr);
    // Both cases are reported, once each: a catalogue without worlds, and one whose worlds hold no
    // levels.
    EXPECT_EQ(log.Count("[Levels]: The catalogue holds no level"), 2);
    // Only worlds with levels are drawn from.
    WorldData* only = MakeWorld(1);
    EXPECT_EQ(MakeCatalogue({MakeWorld(0), only})->GetRandomLevel(), &only->levels[0]);
}

TEST(LevelData, CountsInitedChestsAndRewardsTheFirstCoinEntry) {
    LevelData level;
    level.rooms.resize(2);
    level.rooms[0].chestEntities = {ChestEntityData(LevelChestType::Standart, {}, {}, {1, 1, 1}, true),
                                    ChestEntityData(LevelChestType::Rewarded, {}, {}, {1, 1, 1}, true)};
    level.rooms[1].chestEntities = {ChestEntityData(LevelChestType::Standart, {}, {}, {1, 1, 1}, true),
                                    ChestEntityData(LevelChestType::Standart, {}, {}, {1, 1, 1}, false)};
    // Of the four chests one is not inited and is left out of both counts. The flag adds the
    // rewarded chest to the two standard ones.
    EXPECT_EQ(level.GetChestsAmount(false), 2);
    EXPECT_EQ(level.GetChestsAmount(true), 3);
    // Without any drop data the reward is zero.
    EXPECT_EQ(level.GetCoinsReward(), 0);
    level.dropData = {DropData(DropableItemType::Heal, CurrencyType::Coins, WeaponType::Minigun, 1),
                      DropData::Coins(120), DropData::Coins(999)};
    // The Heal entry is skipped although its currency field says Coins. The first real coin entry
    // counts alone; 999 is not added to it.
    EXPECT_EQ(level.GetCoinsReward(), 120);
}

TEST(LevelController, SplitsWholeNumbersWithTheRemainderLast) {
    using Parts = std::vector<int>;
    const std::vector<std::tuple<int, int, Parts>> cases = {
        {10, 3, {3, 3, 4}},
        {2, 4, {0, 0, 0, 2}},
        {101, 4, {25, 25, 25, 26}},
        {5, 0, {}},
        {5, -1, {}},
        {0, 2, {0, 0}},
        // Past 2^24 a float quotient would round up and hand out more than the value.
        {16777217, 2, {8388608, 8388609}},
        {2147483647, 3, {715827882, 715827882, 715827883}},
    };
    // 10 in 3 parts gives 10 / 3 = 3 for the first two and 10 - 6 = 4 for the last. With zero or
    // negative parts the list is empty, so the sum is not compared there.
    for (const auto& [value, parts, expected] : cases) {
        const Parts got = LevelController::SplitIntEqually(value, parts);
        EXPECT_EQ(got, expected) << value << " / " << parts;
        // A wide sum cannot overflow, even for parts that add up to the largest int.
        long long sum = 0;
        for (int p : got) sum += p;
        if (parts > 0) {
            EXPECT_EQ(sum, value);
        }
    }
}

// A level whose rooms hold the given numbers of standard chests and enemies.
LevelData SplitLevel(std::vector<int> chestsPerRoom, std::vector<DropData> drops, bool lastRoomHasEnemies = true) {
    LevelData level;
    level.rooms.resize(chestsPerRoom.size());
    for (std::size_t i = 0; i < chestsPerRoom.size(); ++i) {
        for (int k = 0; k < chestsPerRoom[i]; ++k) {
            level.rooms[i].chestEntities.push_back(ChestEntityData(LevelChestType::Standart, {}, {}, {1, 1, 1}, true));
        }
        // One default enemy per room, so that by default the last room has somebody to carry
        // drops.
        level.rooms[i].enemyEntities.resize(1);
    }
    // The list needs at least one room here, since back() on an empty vector is undefined.
    if (!lastRoomHasEnemies) level.rooms.back().enemyEntities.clear();
    level.dropData = std::move(drops);
    return level;
}

std::vector<int> CoinsOf(const std::vector<std::vector<DropData>>& lists) {
    std::vector<int> out;
    // Reads the first entry whatever its type, so it fits lists whose coins come first. An empty
    // list and an entry of zero both show as 0.
    for (const auto& list : lists) out.push_back(list.empty() ? 0 : list.front().amount);
    return out;
}

TEST(RewardSplit, CoinsGoEvenlyToRoomsAndStandardChestsWithTheRemainderOnTheLastChest) {
    // Three rooms and one chest make four shares: 101 / 4 = 25 each, and the chest, being last,
    // gets 25 + 1 = 26.
    LevelController::DistributeRewardBetweenRooms(SplitLevel({0, 1, 0}, {DropData::Coins(101)}));
    EXPECT_EQ(CoinsOf(LevelController::RoomRewards()), (std::vector<int>{25, 25, 25}));
    ASSERT_EQ(LevelController::RoomChestRewards().size(), 3u);
    EXPECT_TRUE(LevelController::RoomChestRewards()[0].empty());
    EXPECT_EQ(CoinsOf(LevelController::RoomChestRewards()[1]), (std::vector<int>{26}));

    // Two chests in one room: each holds its own share.
    LevelController::DistributeRewardBetweenRooms(SplitLevel({2, 0}, {DropData::Coins(40)}));
    // Two rooms and two chests share 40, so each gets 10.
    EXPECT_EQ(CoinsOf(LevelController::RoomRewards()), (std::vector<int>{10, 10}));
    EXPECT_EQ(CoinsOf(LevelController::RoomChestRewards()[0]), (std::vector<int>{10, 10}));

    // Without chests the last room takes the remainder; a zero share gives no entry at all.
    LevelController::DistributeRewardBetweenRooms(SplitLevel({0, 0}, {DropData::Coins(5)}));
    EXPECT_EQ(CoinsOf(LevelController::RoomRewards()), (std::vector<int>{2, 3}));
    LevelController::DistributeRewardBetweenRooms(SplitLevel({0, 0, 0}, {DropData::Coins(2)}));
    // Checked directly, because CoinsOf would show 0 for an entry of zero coins as well. Here 2 /
    // 3 = 0 for the first rooms and the last one gets both coins.
    EXPECT_TRUE(LevelController::RoomRewards()[0].empty());
    EXPECT_EQ(CoinsOf(LevelController::RoomRewards()), (std::vector<int>{0, 0, 2}));
}

TEST(RewardSplit, TheRewardedChestOffersTheWholeAmountAndOtherEntriesGoToTheLastRoom) {
    LevelData level = SplitLevel({0, 0}, {DropData(DropableItemType::Heal, CurrencyType::Coins, WeaponType::Minigun, 2),
                                          DropData::Coins(100),
                                          DropData(DropableItemType::WeaponCard, CurrencyType::Coins, WeaponType::Shotgun, 3)});
    level.rooms[0].chestEntities.push_back(ChestEntityData(LevelChestType::Rewarded, {}, {}, {1, 1, 1}, true));
    // This standard chest is not inited, so it takes no share, but it still gets a list of its own
    // in the results.
    level.rooms[0].chestEntities.push_back(ChestEntityData(LevelChestType::Standart, {}, {}, {1, 1, 1}, false));
    LevelController::DistributeRewardBetweenRooms(level);
    // The rewarded chest holds the full 100 on top of the normal split and does not count as a
    // share. The two rooms therefore still divide 100 into 50 each.
    EXPECT_EQ(CoinsOf(LevelController::RoomChestRewards()[0]), (std::vector<int>{100, 0}));
    const auto& last = LevelController::RoomRewards()[1];
    // Coins come first, then the other drops in the order of the level's data: Heal, then the
    // weapon card. The first room is left with its coins alone.
    ASSERT_EQ(last.size(), 3u);
    EXPECT_EQ(last[0].amount, 50);
    EXPECT_EQ(last[1].dropType, DropableItemType::Heal);
    EXPECT_EQ(last[2].dropType, DropableItemType::WeaponCard);
    EXPECT_EQ(LevelController::RoomRewards()[0].size(), 1u);
}

TEST(RewardSplit, ChestsWithoutCoinsGetEmptyListsAndAnEnemylessLastRoomCarriesNothingElse) {
    engine::LogCapture log;
    LevelController::DistributeRewardBetweenRooms(
        SplitLevel({1, 0}, {DropData(DropableItemType::Heal, CurrencyType::Coins, WeaponType::Minigun, 1)}, false));
    // A chest has its list even when there are no coins, so indexing by room and chest stays
    // valid.
    EXPECT_TRUE(LevelController::RoomChestRewards()[0][0].empty());
    EXPECT_TRUE(LevelController::RoomRewards()[1].empty());
    // The Heal drop is not given to another room; the log is the one trace of it.
    EXPECT_TRUE(log.ContainsSubstring("The last room has no enemy to carry the Heal reward"));
}

// The authored catalogue: two worlds whose rooms place only items of their own world.
TEST(AuthoredContent, TheCatalogueIsPlayable) {
    engine::TestWorld world;
    auto* settings = engine::Resources::Load<GameSettings>("settings/game_settings");
    ASSERT_NE(settings, nullptr);
    LevelsDatabase* catalogue = settings->levelsDatabase;
    ASSERT_NE(catalogue, nullptr);
    catalogue->Initialise();
    ASSERT_EQ(catalogue->GetWorldsAmount(), 2);
    std::set<EnemyType> kinds;
    int previousCoins = 0;
    int rewardedChests = 0;
    for (WorldData* w : catalogue->worlds) {
        ASSERT_GE(w->levels.size(), 3u);
        ASSERT_LE(w->levels.size(), 4u);
        for (const LevelData& level : w->levels) {
            ASSERT_GE(level.rooms.size(), 2u);
            ASSERT_LE(level.rooms.size(), 4u);
            // The previous reward is carried across levels and from one world into the next, so
            // rewards may stay equal but must not fall, and must lie between 100 and 400.
            EXPECT_GE(level.GetCoinsReward(), std::max(100, previousCoins));
            EXPECT_LE(level.GetCoinsReward(), 400);
            previousCoins = level.GetCoinsReward();
            // The two counts differ by exactly the rewarded chests of the level.
            rewardedChests += level.GetChestsAmount(true) - level.GetChestsAmount(false);
            for (std::size_t r = 0; r < level.rooms.size(); ++r) {
                const RoomData& room = level.rooms[r];
                EXPECT_FALSE(room.enemyEntities.empty());
                // The hash is looked up in the world that owns the level, so an item known just to
                // the other world fails.
                for (const ItemEntityData& item : room.itemEntities) EXPECT_NE(w->GetLevelItem(item.hash), nullptr);
                for (const EnemyEntityData& enemy : room.enemyEntities) kinds.insert(enemy.enemyType);
                // The last room of a boss level must have no custom objects, and any other room
                // must have at least one. Writing r + 1 avoids subtracting from an unsigned size.
                const bool lastOfBoss = level.type == LevelType::Boss && r + 1 == level.rooms.size();
                EXPECT_EQ(room.roomCustomObjects.empty(), lastOfBoss);
            }
        }
    }
    // Kinds are gathered in a set over both worlds, so the ten need not appear in any single
    // world.
    EXPECT_EQ(kinds.size(), 10u);
    EXPECT_EQ(rewardedChests, 1);
    EXPECT_EQ(settings->revivePrice.price, 100);
    ASSERT_NE(settings->GetChestData(LevelChestType::Standart), nullptr);
    ASSERT_NE(settings->GetChestData(LevelChestType::Rewarded), nullptr);

    auto* experience = engine::Resources::Load<ExperienceDatabase>("settings/experience");
    ASSERT_NE(experience, nullptr);
    int smallestGap = 1 << 30;
    for (std::size_t i = 1; i < experience->experienceData.size(); ++i) {
        const int gap = experience->experienceData[i].experienceRequired - experience->experienceData[i - 1].experienceRequired;
        // The required experience must rise strictly from entry to entry; the smallest rise is
        // kept for the check below.
        EXPECT_GT(gap, 0);
        smallestGap = std::min(smallestGap, gap);
    }
    for (WorldData* w : catalogue->worlds) {
        // Passing two thresholds at once takes more than the gap between them. With its experience
        // below the smallest gap, one level can raise the player by one step at most.
        for (const LevelData& level : w->levels) EXPECT_LT(level.xpAmount, smallestGap);
    }
}

}  // namespace

#include "game/Game/Scripts/LevelSystem/LevelEditorItem.h"

namespace {

TEST(LevelEditorItem, MirrorsACopyUnderTheSameParent) {
    engine::TestWorld world;
    engine::GameObject* room = world.Create("Room");
    engine::GameObject* crate = world.Create("Crate", room->transform());
    crate->transform()->SetLocalPosition({3.0f, 1.0f, 5.0f});
    auto* item = crate->AddComponent<LevelEditorItem>();
    item->hash = 103;
    engine::GameObject* x = item->MirrorX();
    // Mirrors the original again, not the first copy: the z copy keeps x at 3, which also shows
    // that MirrorX left the crate where it was.
    engine::GameObject* z = item->MirrorZ();
    ASSERT_NE(x, nullptr);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(x->transform()->parent(), room->transform());
    EXPECT_EQ(x->transform()->localPosition(), engine::Vector3(-3.0f, 1.0f, 5.0f));
    EXPECT_EQ(z->transform()->localPosition(), engine::Vector3(3.0f, 1.0f, -5.0f));
    // The copy keeps the hash, so it still refers to the same level item.
    EXPECT_EQ(x->GetComponent<LevelEditorItem>()->hash, 103);
}

}  // namespace

#include "engine/assets/Fields.h"
#include "game/Game/ExperienceModule/ExperienceStarsFlightData.h"
#include "game/Game/Scripts/LevelSystem/LevelSave.h"

namespace {

TEST(LevelSave, KeepsItsThreeFieldsUnderTheirNames) {
    LevelSave save;
    save.WorldIndex = 1;
    save.LevelIndex = 2;
    save.LastCompletedLevelCoinBalance = 7;
    // The exact text pins the names and the order of the fields, as saves are read back by these
    // names.
    EXPECT_EQ(engine::ToJsonText(save), R"({"WorldIndex":1,"LevelIndex":2,"LastCompletedLevelCoinBalance":7})");
    LevelSave read;
    // WorldIndex is absent from this text and must keep its default of 0, while the other two are
    // read.
    ASSERT_TRUE(engine::FromJsonText(R"({"LevelIndex":4,"LastCompletedLevelCoinBalance":9})", read));
    EXPECT_EQ(read.WorldIndex, 0);
    EXPECT_EQ(read.LevelIndex, 4);
    EXPECT_EQ(read.LastCompletedLevelCoinBalance, 9);
}

TEST(AuthoredContent, TheStarFlightLoads) {
    auto* flight = engine::Resources::Load<ExperienceStarsFlightData>("settings/experience_stars_flight");
    ASSERT_NE(flight, nullptr);
    // The two values form a range, and a strict comparison rules out an empty or reversed one.
    EXPECT_LT(flight->firstStageDuration.firstValue, flight->firstStageDuration.secondValue);
}

}  // namespace
