#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/FindObjects.h"
#include "engine/assets/Resources.h"
#include "game/Game/Scripts/Characters/CharactersController.h"
#include "game/Game/Scripts/Characters/CharactersDatabase.h"
#include "game/Modules/PoolManager/PoolManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestWorld.h"
#include "engine/storage/DataFolder.h"
#include "game/Game/ExperienceModule/ExperienceController.h"
#include "game/Game/Scripts/Camera/CameraController.h"
#include "game/Game/Scripts/Controllers/GameController.h"
#include "game/Game/Scripts/DropAndChests/InGameChestBehavior.h"
#include "game/Game/Scripts/Enemy/BaseEnemyBehavior.h"
#include "game/Game/Scripts/Player/CharacterBehaviour.h"
#include "game/Game/Scripts/UI/UIGame.h"
#include "game/Game/Scripts/UI/UIMainMenu.h"
#include "game/Game/Scripts/DropAndChests/ItemDropBehaviour.h"
#include "game/Game/Scripts/LevelSystem/ActiveRoom.h"
#include "game/Game/Scripts/LevelSystem/ExitPointBehaviour.h"
#include "game/Game/Scripts/LevelSystem/LevelController.h"
#include "game/Game/Scripts/LevelSystem/NavMeshController.h"
#include "game/Modules/CurrenciesModule/CurrenciesController.h"
#include "game/Modules/SaveModule/SaveController.h"
#include "game/Modules/Tween/Tween.h"
#include "support/GameScene.h"

using namespace Vornay;

namespace {

// The authored game scene, run frame by frame. The player, enemies and pages are not part of it yet,
// so rooms load empty of enemies and open their exits as soon as play starts there.
class GameFlowTest : public ::testing::Test {
protected:
    void StartScene(int worldIndex = 0, int levelIndex = 0) {
        if (worldIndex != 0 || levelIndex != 0) test_support::WriteLevelSave(world, worldIndex, levelIndex);
        test_support::LoadGameScene(world);
        ASSERT_TRUE(world.RunUntil([] { return LevelController::IsLevelLoaded(); }, 10));
    }

    // Play pressed behind the main menu (the first level's tutorial starts play by itself); true
    // once the room's exit is open.
    bool Play() {
        if (!LevelController::IsGameplayActive()) LevelController::OnGameStarted(false);
        return WaitForOpenExit();
    }
    static ExitPointBehaviour* Exit() {
        const auto exits = ActiveRoom::ExitPoints();
        return exits.empty() ? nullptr : exits.front();
    }
    // Clears the room of any enemies (as the player's gun would) until its exit opens.
    bool WaitForOpenExit() {
        return world.RunUntil(
            [] {
                if (LevelController::IsGameplayActive()) ClearRoom();
                return Exit() && Exit()->IsExitActivated();
            },
            900);
    }
    static void ClearRoom() {
        for (BaseEnemyBehavior* enemy : ActiveRoom::GetAliveEnemies()) {
            if (!enemy->IsAwaitingEntrance()) enemy->TakeDamage(1.0e9f, enemy->transform()->position(), engine::Vector3::zero);
        }
    }
    // Runs frames until the page flow behind a button has finished.
    bool WaitUntil(const std::function<bool()>& condition) { return world.RunUntil(condition, 600); }
    // The player walks into the open exit.
    void WalkTheExit() {
        ASSERT_NE(Exit(), nullptr);
        Exit()->OnPlayerEnteredExit();
    }
    static LevelSave& Save() { return *LevelController::GetLevelSave(); }

    engine::TestWorld world;
    test_support::GameDataFolder data;
};

TEST_F(GameFlowTest, ALevelIsPlayedRoomByRoomAndItsRewardBankedWhenTheLastRoomIsLeft) {
    StartScene();
    EXPECT_EQ(LevelController::GetCurrentAreaText(), "AREA 1-1");
    EXPECT_EQ(LevelController::GetPedestalBehavior(), nullptr);  // the very first level stands on no pedestal
    EXPECT_GT(LevelController::LevelObject()->transform()->childCount(), 5u);

    // The first level's tutorial starts play without the menu.
    ASSERT_TRUE(WaitForOpenExit());
    EXPECT_TRUE(GameController::IsGameActive());
    EXPECT_TRUE(LevelController::IsGameplayActive());
    EXPECT_EQ(CameraController::ActiveVirtualCamera()->GetCameraType(), CameraType::Main);
    WalkTheExit();
    EXPECT_FALSE(Exit() && Exit()->IsExitActivated());  // a gate takes the player on only once
    EXPECT_EQ(LevelController::CurrentRoomIndex(), 1);
    ASSERT_TRUE(WaitForOpenExit());
    EXPECT_EQ(ActiveRoom::Chests().size(), 1u);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 0);

    WalkTheExit();
    // The complete page opens, then the level is torn down behind it.
    world.RunFor(1.5f);
    // Completion in one frame: the whole coin reward banked, the save advanced, the level torn down.
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 100);
    EXPECT_EQ(Save().WorldIndex, 0);
    EXPECT_EQ(Save().LevelIndex, 1);
    EXPECT_EQ(ExperienceController::ExperiencePoints(), 40);
    EXPECT_TRUE(SaveController::IsSaveRequired());
    EXPECT_FALSE(LevelController::IsGameplayActive());
    EXPECT_FALSE(GameController::IsGameActive());
    EXPECT_FALSE(LevelController::IsLevelLoaded());
    EXPECT_TRUE(ActiveRoom::Enemies().empty());
    EXPECT_TRUE(ActiveRoom::ExitPoints().empty());

    // A second completion and a death afterwards change nothing.
    LevelController::OnLevelCompleted();
    LevelController::OnPlayerDied();
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 100);
    EXPECT_EQ(Save().LevelIndex, 1);

    // Back at the menu the next level loads; the experience is shown, not added again.
    GameController::OnLevelCompleteClosed();
    ASSERT_TRUE(WaitUntil([] { return LevelController::IsLevelLoaded(); }));
    EXPECT_EQ(ExperienceController::ExperiencePoints(), 40);
    EXPECT_EQ(LevelController::GetCurrentAreaText(), "AREA 1-2");
    EXPECT_NE(LevelController::GetPedestalBehavior(), nullptr);
    EXPECT_EQ(CameraController::ActiveVirtualCamera()->GetCameraType(), CameraType::Menu);
}

TEST_F(GameFlowTest, PastTheLastWorldTheSaveWrapsToTheFirstWorldWithItsOwnAreaNumber) {
    StartScene(1, 2);
    EXPECT_EQ(LevelController::GetCurrentAreaText(), "AREA 2-3");
    ASSERT_TRUE(Play());
    WalkTheExit();
    ASSERT_TRUE(WaitForOpenExit());
    WalkTheExit();
    // The boss room has no exit: it is left the moment it is clear.
    ASSERT_TRUE(world.RunUntil(
        [] {
            ClearRoom();
            return !LevelController::IsLevelLoaded();
        },
        900));
    EXPECT_EQ(Save().WorldIndex, 2);
    EXPECT_EQ(Save().LevelIndex, 0);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 400);

    GameController::OnLevelCompleteClosed();
    ASSERT_TRUE(WaitUntil([] { return LevelController::IsLevelLoaded(); }));
    EXPECT_EQ(LevelController::GetCurrentAreaText(), "AREA 3-1");
    EXPECT_EQ(LevelController::CurrentLevelData(), &LevelController::LevelsDatabase()->worlds[0]->levels[0]);
    EXPECT_NE(LevelController::GetPedestalBehavior(), nullptr);
}

TEST_F(GameFlowTest, DeathEndsPlayAndReplayReloadsTheSameLevel) {
    StartScene(0, 1);
    ASSERT_TRUE(Play());
    LevelController::OnPlayerDied();
    EXPECT_FALSE(LevelController::IsGameplayActive());
    EXPECT_FALSE(GameController::IsGameActive());
    EXPECT_EQ(Save().LevelIndex, 1);

    GameController::OnReplayLevel();
    ASSERT_TRUE(WaitUntil([] { return LevelController::IsLevelLoaded(); }));
    EXPECT_EQ(LevelController::GetCurrentAreaText(), "AREA 1-2");
    EXPECT_EQ(LevelController::CurrentRoomIndex(), 0);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 0);
    world.RunFor(1.0f);
    EXPECT_TRUE(GameController::FindPage<UIMainMenu>()->IsPageDisplayed());
    EXPECT_FALSE(LevelController::IsGameplayActive());
}

// The first level's tutorial starts play as soon as its level loads: a replay of it plays again at
// once, and the main menu does not come up over the running level.
TEST_F(GameFlowTest, ReplayingTheTutorialLevelPlaysItAgainWithoutTheMenuOverIt) {
    StartScene();
    ASSERT_TRUE(WaitUntil([] { return LevelController::IsGameplayActive(); }));
    LevelController::OnPlayerDied();
    ASSERT_TRUE(WaitUntil([] { return !GameController::FindPage<UIGame>()->IsPageDisplayed(); }));
    world.RunFor(1.0f);

    GameController::OnReplayLevel();
    ASSERT_TRUE(WaitUntil([] { return LevelController::IsGameplayActive(); }));
    world.RunFor(1.0f);
    EXPECT_EQ(LevelController::GetCurrentAreaText(), "AREA 1-1");
    EXPECT_TRUE(GameController::FindPage<UIGame>()->IsPageDisplayed());
    EXPECT_FALSE(GameController::FindPage<UIMainMenu>()->IsPageDisplayed());
}

TEST_F(GameFlowTest, ReviveKeepsTheRoomAndLeavingFromPauseEndsPlay) {
    StartScene();
    ASSERT_TRUE(Play());
    WalkTheExit();
    ASSERT_TRUE(WaitForOpenExit());
    LevelController::OnPlayerDied();
    GameController::OnRevive();
    ASSERT_TRUE(WaitUntil([] { return LevelController::IsGameplayActive(); }));
    EXPECT_TRUE(GameController::IsGameActive());
    EXPECT_EQ(LevelController::CurrentRoomIndex(), 1);

    // The pause panel's exit unloads the level.
    GameController::OnLevelExit();
    LevelController::UnloadLevel();
    EXPECT_FALSE(LevelController::IsGameplayActive());
    EXPECT_FALSE(LevelController::IsLevelLoaded());
}

// The last enemy dies while the player lies dead (a blast takes both, or bullets still in flight
// finish it): the exit cannot open then, so the revive opens it and the room is never locked.
void DieWithTheLastEnemyAndRevive(engine::TestWorld& world, bool& exitOpenWhileDead, bool& exitOpenAfterRevive) {
    ASSERT_TRUE(world.RunUntil(
        [] {
            const auto alive = ActiveRoom::GetAliveEnemies();
            return LevelController::IsGameplayActive() && !alive.empty() &&
                   std::none_of(alive.begin(), alive.end(), [](BaseEnemyBehavior* e) { return e->IsAwaitingEntrance(); });
        },
        600));
    std::vector<BaseEnemyBehavior*> alive = ActiveRoom::GetAliveEnemies();
    BaseEnemyBehavior* last = alive.back();
    alive.pop_back();
    for (BaseEnemyBehavior* enemy : alive) enemy->TakeDamage(1.0e9f, enemy->transform()->position(), engine::Vector3::zero);
    world.Frame();
    LevelController::GetCharacterBehaviour()->TakeDamage(1.0e9f);
    last->TakeDamage(1.0e9f, last->transform()->position(), engine::Vector3::zero);
    ASSERT_TRUE(world.RunUntil([] { return !LevelController::IsGameplayActive(); }, 600));
    world.RunFor(1.0f);
    const auto exits = ActiveRoom::ExitPoints();
    ASSERT_FALSE(exits.empty());
    exitOpenWhileDead = exits.front()->IsExitActivated();

    GameController::OnRevive();
    ASSERT_TRUE(world.RunUntil([] { return LevelController::IsGameplayActive(); }, 600));
    world.Frame();
    exitOpenAfterRevive = exits.front()->IsExitActivated();
}

TEST_F(GameFlowTest, AnExitRefusedToADeadPlayerOpensWhenThePlayerIsRevived) {
    StartScene(0, 1);
    LevelController::OnGameStarted(false);
    bool whileDead = true;
    bool afterRevive = false;
    DieWithTheLastEnemyAndRevive(world, whileDead, afterRevive);
    EXPECT_FALSE(whileDead);
    EXPECT_TRUE(afterRevive);
}

// The first level's tutorial opens its exit by hand when its enemy dies; dead, the player missed it.
TEST_F(GameFlowTest, TheTutorialRoomsExitRefusedToADeadPlayerOpensWhenThePlayerIsRevived) {
    StartScene();
    bool whileDead = true;
    bool afterRevive = false;
    DieWithTheLastEnemyAndRevive(world, whileDead, afterRevive);
    EXPECT_TRUE(LevelController::ManualExitActivation());
    EXPECT_FALSE(whileDead);
    EXPECT_TRUE(afterRevive);
}

// A grenade still in flight after the last kill can bring the player down inside the open gate.
TEST_F(GameFlowTest, APlayerWhoDiesInTheOpenGateDoesNotLeaveThroughIt) {
    StartScene(0, 1);
    ASSERT_TRUE(Play());
    CharacterBehaviour* player = LevelController::GetCharacterBehaviour();
    player->TakeDamage(1.0e9f);
    player->SetPosition(Exit()->transform()->position());
    world.RunFor(1.5f);
    EXPECT_EQ(LevelController::CurrentRoomIndex(), 0);
    EXPECT_FALSE(LevelController::IsGameplayActive());
    EXPECT_TRUE(Exit()->IsExitActivated());
    EXPECT_EQ(Save().LevelIndex, 1);
}

// Coins lying in the room (active coin drops) and their total.
int CoinsInRoom(int* total = nullptr) {
    int count = 0;
    int sum = 0;
    for (ItemDropBehaviour* drop : engine::FindObjectsOfType<ItemDropBehaviour>()) {
        if (drop->DropType() != DropableItemType::Currency) continue;
        ++count;
        sum += drop->DropAmount();
    }
    if (total) *total = sum;
    return count;
}

TEST_F(GameFlowTest, AChestOpensAfterThreeSecondsNextToItAndThrowsItsShareOfCoins) {
    StartScene();
    ASSERT_TRUE(Play());
    WalkTheExit();
    ASSERT_TRUE(WaitForOpenExit());
    ASSERT_EQ(ActiveRoom::Chests().size(), 1u);
    auto* chest = dynamic_cast<InGameChestBehavior*>(ActiveRoom::Chests().front());
    ASSERT_NE(chest, nullptr);
    // 100 coins over 2 rooms and 1 chest: the chest holds the last share with the remainder.
    ASSERT_EQ(chest->GetDropData().size(), 1u);
    EXPECT_EQ(chest->GetDropData().front().amount, 34);

    // The room's enemies left their coin piles; only what the chest throws is counted.
    int enemyTotal = 0;
    const int enemyCoins = CoinsInRoom(&enemyTotal);
    chest->ChestApproached();
    world.RunFor(2.9f);
    chest->ChestLeft();
    EXPECT_FALSE(chest->IsOpened());
    chest->ChestApproached();
    world.RunFor(2.9f);
    EXPECT_FALSE(chest->IsOpened());  // leaving reset the timer
    world.RunFor(0.2f);
    EXPECT_TRUE(chest->IsOpened());
    EXPECT_EQ(CoinsInRoom(), enemyCoins);
    world.RunFor(0.4f);
    int total = 0;
    const int coins = CoinsInRoom(&total) - enemyCoins;
    EXPECT_GE(coins, 9);
    EXPECT_LE(coins, 11);
    EXPECT_EQ(total - enemyTotal, 34);
    chest->ChestApproached();  // an opened chest ignores the player
    EXPECT_TRUE(chest->IsOpened());
    // Nobody picks them up: they fly in by themselves half a second after landing.
    world.RunFor(2.0f);
    EXPECT_EQ(CoinsInRoom(), enemyCoins);
}

TEST_F(GameFlowTest, AChestOpenedAsPlayEndsKeepsItsCoinsAndClosesAgain) {
    StartScene();
    ASSERT_TRUE(Play());
    WalkTheExit();
    ASSERT_TRUE(WaitForOpenExit());
    AbstractChestBehavior* chest = ActiveRoom::Chests().front();
    chest->ChestApproached();
    world.RunFor(3.05f);
    ASSERT_TRUE(chest->IsOpened());
    LevelController::OnPlayerDied();
    world.RunFor(0.5f);
    EXPECT_FALSE(chest->IsOpened());
    EXPECT_EQ(CoinsInRoom(), 0);
    EXPECT_EQ(chest->GetDropData().front().amount, 34);
}

// The game scene's controllers built by hand, with a characters controller whose second character
// unlocks at experience level 3, so a level with a suggestion proposes it.
TEST_F(GameFlowTest, CompletingALevelWithASuggestionRunsEachStepOnceAndALaterDeathDoesNothing) {
    SaveController::Initialise(false);
    SaveController::GetSaveObject<LevelSave>(LevelSave::SAVE_NAME)->LevelIndex = 1;  // has a suggestion
    SaveController::Save(true);
    SaveController::WaitForWrites();
    world.Frame();
    SaveController::Reset();

    world.Create("Tween")->AddComponent<Tween>()->Initialise(300, 30, 0, false);
    auto* characters = static_cast<CharactersDatabase*>(engine::Resources::Adopt(new CharactersDatabase()));
    characters->characters.resize(2);
    characters->characters[0].type = CharacterType::Character_01;
    characters->characters[0].requiredLevel = 1;
    characters->characters[1].type = CharacterType::Character_02;
    characters->characters[1].requiredLevel = 3;
    engine::GameObject* holder = world.Create("Scripts Holder");
    holder->SetActive(false);
    holder->AddComponent<GameController>()->settings = engine::Resources::Load<GameSettings>("settings/game_settings");
    holder->AddComponent<PoolManager>();
    holder->AddComponent<CurrenciesController>()->currenciesDatabase =
        engine::Resources::Load<CurrenciesDatabase>("settings/currencies");
    holder->AddComponent<ExperienceController>()->database = engine::Resources::Load<ExperienceDatabase>("settings/experience");
    holder->AddComponent<CharactersController>()->database = characters;
    holder->SetActive(true);
    ASSERT_TRUE(world.RunUntil([] { return LevelController::IsLevelLoaded(); }, 10));

    int gained = 0;
    ExperienceController::OnExperienceGained().Add([&] { ++gained; });
    ASSERT_TRUE(Play());
    WalkTheExit();
    ASSERT_TRUE(WaitForOpenExit());
    WalkTheExit();
    ASSERT_TRUE(WaitForOpenExit());
    WalkTheExit();
    EXPECT_TRUE(LevelController::NeedCharacterSugession());
    EXPECT_EQ(ExperienceController::ExperiencePoints(), 55);
    EXPECT_EQ(Save().LevelIndex, 2);

    engine::LogCapture log;
    GameController::OnLevelCompleteClosed();
    ASSERT_TRUE(WaitUntil([] { return LevelController::IsLevelLoaded(); }));
    SaveController::WaitForWrites();
    world.Frame();
    EXPECT_EQ(gained, 1);
    EXPECT_EQ(ExperienceController::ExperiencePoints(), 55);
    EXPECT_EQ(log.Count("[Save Controller]: Game is saved!"), 1);
    EXPECT_EQ(LevelController::GetCurrentAreaText(), "AREA 1-3");

    // Dying behind the menu after the completion starts no game-over flow.
    LevelController::OnPlayerDied();
    EXPECT_TRUE(LevelController::IsLevelLoaded());
    EXPECT_FALSE(GameController::IsGameActive());
    EXPECT_EQ(Save().LevelIndex, 2);
}

TEST_F(GameFlowTest, AChestWhoseTypeHasNoTemplateIsLeftOutOfTheRoom) {
    // The settings without the rewarded chest's template, for this test only.
    auto* settings = engine::Resources::Load<GameSettings>("settings/game_settings");
    const std::vector<ChestData> authored = settings->chestData;
    settings->chestData.erase(settings->chestData.begin() + 1);
    struct Restore {
        GameSettings* settings;
        std::vector<ChestData> chests;
        ~Restore() { settings->chestData = chests; }
    } restore{settings, authored};

    engine::LogCapture log;
    StartScene(0, 1);
    ASSERT_TRUE(Play());
    WalkTheExit();
    ASSERT_TRUE(WaitForOpenExit());
    EXPECT_TRUE(log.Contains("[Level]: Chest preset with type Rewarded is missing!"));
    EXPECT_TRUE(ActiveRoom::Chests().empty());
    WalkTheExit();
    ASSERT_TRUE(WaitForOpenExit());
    WalkTheExit();
    EXPECT_EQ(LevelController::GetLevelSave()->LevelIndex, 2);
}

}  // namespace
