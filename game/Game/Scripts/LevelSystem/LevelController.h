#pragma once
// Runs a level: loads the saved level and its world, splits its rewards over rooms, loads rooms one
// at a time into the active room, waits for each room's navigation mesh, opens the exit once the
// room is cleared, moves the player on behind the overlay, and completes, fails, revives or
// unloads the level.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/Game/Scripts/DropAndChests/DropData.h"
#include "game/Game/Scripts/LevelSystem/GameSettings.h"
#include "game/Game/Scripts/LevelSystem/LevelData.h"
#include "game/Game/Scripts/LevelSystem/LevelSave.h"
#include "game/Game/Scripts/LevelSystem/LevelsDatabase.h"
#include "game/Game/Scripts/LevelSystem/PedestalBehavior.h"
#include "game/Scripts/Utils/SimpleCallback.h"

namespace Vornay {

class BaseEnemyBehavior;
class CharacterBehaviour;

class LevelController {
public:
    static constexpr const char* LEVEL_OBJECT_NAME = "[LEVEL]";
    static constexpr const char* CHARACTER_OBJECT_NAME = "[CHARACTER]";
    static constexpr const char* AREA_TEXT = "AREA {0}-{1}";
    static constexpr float ROOM_OVERLAY_TIME = 0.3f;
    static constexpr float INTERSTITIAL_DELAY = 1.0f;

    static void Initialise();
    static void SpawnPlayer();
    static void LoadCurrentLevel();
    // Nothing while a level is loaded, or when the catalogue holds no level (logged).
    static void LoadLevel(int worldIndex, int levelIndex);
    static void ActivateWorld(WorldData* world);
    static void LoadPedestal();
    static void DistributeRewardBetweenRooms();
    // The split of one level's reward over its rooms and chests, into RoomRewards and RoomChestRewards.
    static void DistributeRewardBetweenRooms(const LevelData& level);
    static void LoadRoom(int index);
    static void OnGameStarted(bool immediately);
    static void StartGameplay();
    static void StartGameplayOnceNavmeshIsReady();
    static void OnEnemyKilled(BaseEnemyBehavior* enemy);
    static void EnableManualExitActivation();
    // Opens the exits once the room is cleared and the player is alive.
    static void ActivateExit();
    static void OnPlayerExitLevel();
    // Ignored when re-entered for the same level.
    static void OnLevelCompleted();
    static void InitialiseCharacterSuggestion();
    static void IncreaseLevelInSave();
    static void OnCoinPicked(int amount);
    static void OnRewardedCoinPicked(int amount);
    static void OnPlayerDied();
    static void OnLevelFailed();
    static void ReviveCharacter();
    static void ReloadRoom();
    // Also ends the gameplay state, so leaving from the pause panel leaves nothing running.
    static void UnloadLevel();
    [[nodiscard]] static bool DoesNextRoomExist();
    // True when an exit of the loaded room is open.
    [[nodiscard]] static bool IsAnyExitOpen();
    [[nodiscard]] static std::string GetCurrentAreaText();
    // Integer parts, the remainder on the last; empty for partsAmount 0 or less.
    [[nodiscard]] static std::vector<int> SplitIntEqually(int value, int partsAmount);

#if GAME_DEVELOPMENT
    static void NextLevelDev();
    static void PrevLevelDev();
    static void DecreaseLevelInSaveDev();
#endif

    [[nodiscard]] static class LevelsDatabase* LevelsDatabase() { return levelsDatabase; }
    [[nodiscard]] static GameSettings* LevelSettings() { return levelSettings; }
    [[nodiscard]] static engine::GameObject* LevelObject() { return levelObject.Get(); }
    [[nodiscard]] static LevelData* CurrentLevelData() { return currentLevelData; }
    [[nodiscard]] static LevelData* LoadedLevel() { return loadedLevel; }
    [[nodiscard]] static bool IsLevelLoaded() { return isLevelLoaded; }
    [[nodiscard]] static bool IsGameplayActive() { return isGameplayActive; }
    [[nodiscard]] static bool NeedCharacterSugession() { return needCharacterSugession; }
    [[nodiscard]] static PedestalBehavior* GetPedestalBehavior() { return pedestalBehavior.Get(); }
    [[nodiscard]] static LevelSave* GetLevelSave() { return levelSave.get(); }
    [[nodiscard]] static int CurrentRoomIndex() { return currentRoomIndex; }
    [[nodiscard]] static int LastLevelMoneyCollected() { return lastLevelMoneyCollected; }
    [[nodiscard]] static bool ManualExitActivation() { return manualExitActivation; }
    [[nodiscard]] static CharacterBehaviour* GetCharacterBehaviour();
    [[nodiscard]] static engine::GameObject* PlayerObject() { return playerObject.Get(); }
    [[nodiscard]] static const std::vector<std::vector<DropData>>& RoomRewards() { return roomRewards; }
    // Per room, per chest entity of the room (in authored order), that chest's drop list.
    [[nodiscard]] static const std::vector<std::vector<std::vector<DropData>>>& RoomChestRewards() {
        return roomChestRewards;
    }

    static engine::EventToken AddPlayerExitLevelListener(SimpleCallback callback);
    static void RemovePlayerExitLevelListener(engine::EventToken token);
    static engine::EventToken AddPlayerDiedListener(SimpleCallback callback);
    static void RemovePlayerDiedListener(engine::EventToken token);

    // Forgets the run (the world was reset).
    static void Reset();

private:
    static void RefreshCoinText();
    static void EnterLoadedRoom();
    [[nodiscard]] static int SavedWorldIndex();
    [[nodiscard]] static int SavedLevelIndex();

    static inline class LevelsDatabase* levelsDatabase = nullptr;
    static inline GameSettings* levelSettings = nullptr;
    static inline engine::Ref<engine::GameObject> levelObject;
    static inline engine::Ref<engine::GameObject> backWallCollider;
    static inline bool isLevelLoaded = false;
    static inline LevelData* loadedLevel = nullptr;
    static inline std::shared_ptr<LevelSave> levelSave;
    static inline LevelData* currentLevelData = nullptr;
    static inline int currentRoomIndex = 0;
    static inline engine::Ref<engine::GameObject> playerObject;
    static inline WorldData* activeWorldData = nullptr;
    static inline bool manualExitActivation = false;
    static inline int lastLevelMoneyCollected = 0;
    static inline bool isGameplayActive = false;
    static inline bool needCharacterSugession = false;
    // The level whose completion ran; a second completion of it is ignored.
    static inline bool levelCompleted = false;
    static inline std::vector<std::vector<DropData>> roomRewards;
    static inline std::vector<std::vector<std::vector<DropData>>> roomChestRewards;
    static inline SimpleEvent onPlayerExitLevelEvent;
    static inline SimpleEvent onPlayerDiedEvent;
    static inline engine::Ref<PedestalBehavior> pedestalBehavior;
    static const bool resetHookRegistered;
};

}  // namespace Vornay
