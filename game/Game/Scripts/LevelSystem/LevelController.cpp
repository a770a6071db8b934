/*
 * Runs a level from loading to reward on static state shared by all methods: the current level,
 * the room index, the split rewards and the player. Initialise comes first, then SpawnPlayer, so
 * that LoadLevel finds a player to place in room 0. OnGameStarted sets play going once the
 * navigation mesh is ready, kills lead to ActivateExit, and OnPlayerExitLevel either swaps in the
 * next room behind an overlay or ends in OnLevelCompleted. UnloadLevel has to run before another
 * level can load, and Reset drops the whole state.
 */
#include "game/Game/Scripts/LevelSystem/LevelController.h"

#include <algorithm>
#include <limits>

#include "engine/assets/Instantiate.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/text/Format.h"
#include "game/ExtraComponents/ControlSystem/Control.h"
#include "game/ExtraComponents/ControlSystem/UIGamepadButton.h"
#include "game/ExtraComponents/Vibration/Vibration.h"
#include "game/Game/ExperienceModule/ExperienceController.h"
#include "game/Game/Scripts/Camera/CameraController.h"
#include "game/Game/Scripts/Characters/CharactersController.h"
#include "game/Game/Scripts/Controllers/BalanceController.h"
#include "game/Game/Scripts/Controllers/CustomMusicController.h"
#include "game/Game/Scripts/Controllers/GameController.h"
#include "game/Game/Scripts/Enemy/BaseEnemyBehavior.h"
#include "game/Game/Scripts/Enemy/EnemyController.h"
#include "game/Game/Scripts/LevelSystem/ActiveRoom.h"
#include "game/Game/Scripts/LevelSystem/ExitPointBehaviour.h"
#include "game/Game/Scripts/LevelSystem/NavMeshCallback.h"
#include "game/Game/Scripts/LevelSystem/NavMeshController.h"
#include "game/Game/Scripts/Player/CharacterBehaviour.h"
#include "game/Game/Scripts/UI/UICharacterSuggestion.h"
#include "game/Game/Scripts/UI/UIComplete.h"
#include "game/Game/Scripts/UI/UIGame.h"
#include "game/Game/Scripts/UI/LevelProgressionPanel.h"
#include "game/Game/Scripts/UI/UIMainMenu.h"
#include "game/Game/Scripts/WeaponSystem/WeaponsController.h"
#include "game/Modules/AudioController/AudioController.h"
#include "game/Modules/CurrenciesModule/CurrenciesController.h"
#include "game/Modules/CurrenciesModule/CurrenciesHelper.h"
#include "game/Modules/LoadingSystem/GameLoading.h"
#include "game/Modules/SaveModule/SaveController.h"
#include "game/Modules/Tween/Tween.h"
#include "game/Modules/UIManager/Overlay.h"
#include "game/Modules/UIManager/UIController.h"
#include "game/publisher/AdsManager.h"
#include "game/publisher/TouchManager.h"

namespace Vornay {

namespace {
engine::Ref<CharacterBehaviour> characterBehaviour;

CharacterBehaviour* Player() { return characterBehaviour.Get(); }

template <class T>
T* Page() {
    return GameController::FindPage<T>();
}

// Takes a pointer to member, so a caller can name a clip without holding a Sounds object; with no
// sounds loaded nothing is played.
void PlaySound(engine::AudioClip* Sounds::*clip, float volume = 1.0f) {
    if (const Sounds* sounds = AudioController::GetSounds()) AudioController::PlaySound(sounds->*clip, volume);
}
}  // namespace

// The value itself carries no meaning: initialising it runs the lambda once at program start,
// which hooks Reset to the engine's reset event.
const bool LevelController::resetHookRegistered = [] {
    engine::Engine::onReset().Add([] { LevelController::Reset(); });
    return true;
}();

CharacterBehaviour* LevelController::GetCharacterBehaviour() { return Player(); }

// Both getters fall back to 0, the first world and level, before Initialise has run and after
// Reset.
int LevelController::SavedWorldIndex() { return levelSave ? levelSave->WorldIndex : 0; }
int LevelController::SavedLevelIndex() { return levelSave ? levelSave->LevelIndex : 0; }

// The order matters: the catalogue is initialised and the save indices are clamped before GetLevel
// uses both at the end. Missing settings are tolerated, and the catalogue and current level then
// stay null. Only the lower bound of the indices is clamped; an index past the last world goes to
// GetLevel unchanged.
void LevelController::Initialise() {
    levelSettings = GameController::Settings();
    levelsDatabase = levelSettings ? levelSettings->levelsDatabase : nullptr;
    if (levelsDatabase) levelsDatabase->Initialise();

    levelSave = SaveController::GetSaveObject<LevelSave>(LevelSave::SAVE_NAME);
    if (!levelSave) levelSave = std::make_shared<LevelSave>();
    // A damaged save never points before the first world or level.
    levelSave->WorldIndex = std::max(0, levelSave->WorldIndex);
    levelSave->LevelIndex = std::max(0, levelSave->LevelIndex);

    engine::GameObject* root = engine::GameObject::Create(LEVEL_OBJECT_NAME);
    // With the root at the origin, unrotated and at unit scale, local positions of its children
    // equal world positions. LoadRoom relies on this when it sets the wall's local position to a
    // spawn point.
    root->transform()->SetPositionAndRotation(engine::Vector3::zero, engine::Quaternion::identity);
    root->transform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    levelObject = root;

    if (levelSettings && levelSettings->BackWallCollider()) {
        // Parked far from the origin until LoadRoom moves it to the first room's spawn point.
        backWallCollider = engine::Instantiate(levelSettings->BackWallCollider(), engine::Vector3(0.0f, 0.0f, -1000.0f),
                                               engine::Quaternion::identity, root->transform());
    }

    NavMeshController::Initialise(root, levelSettings ? levelSettings->navMeshData : nullptr);
    ActiveRoom::Initialise(root);

    currentLevelData = levelsDatabase ? levelsDatabase->GetLevel(SavedWorldIndex(), SavedLevelIndex()) : nullptr;
}

// Does nothing without a template. The camera follows the new object even if it has no
// CharacterBehaviour; in that case the method ends before stats, graphics and weapon are applied.
// Stats go in before the character's Initialise, graphics and gun after it.
void LevelController::SpawnPlayer() {
    if (!levelSettings || !levelSettings->PlayerTemplate()) return;
    engine::GameObject* player = engine::Instantiate(levelSettings->PlayerTemplate());
    player->SetName(CHARACTER_OBJECT_NAME);
    playerObject = player;
    CameraController::SetMainTarget(player->transform());
    characterBehaviour = player->GetComponent<CharacterBehaviour>();
    CharacterBehaviour* character = Player();
    if (!character) return;
    const Character* selected = CharactersController::SelectedCharacter();
    const CharacterUpgrade* upgrade = selected ? selected->GetCurrentUpgrade() : nullptr;
    const CharacterStageData* stage = selected ? selected->GetCurrentStage() : nullptr;
    if (upgrade) character->SetStats(upgrade->stats);
    character->Initialise();
    if (stage) character->SetGraphics(stage->Template(), false, false);
    if (WeaponData* weapon = WeaponsController::GetCurrentWeapon()) character->SetGun(weapon, false, false, false);
}

void LevelController::LoadCurrentLevel() { LoadLevel(SavedWorldIndex(), SavedLevelIndex()); }

// Ignored while a level is loaded; UnloadLevel clears the flag. When no level is found the flag
// stays false, so a later call can try again.
void LevelController::LoadLevel(int worldIndex, int levelIndex) {
    if (isLevelLoaded) return;
    LevelData* level = levelsDatabase ? levelsDatabase->GetLevel(worldIndex, levelIndex) : nullptr;
    if (!level) {
        engine::Debug::LogError("[Level Controller] No level to load: the catalogue is empty");
        return;
    }
    isLevelLoaded = true;
    levelCompleted = false;
    currentLevelData = level;
    ActiveRoom::SetLevelData(level);
    level->OnLevelInitialised();
    // GetCurrentAreaText reads these indices back from ActiveRoom rather than from the save, which
    // OnLevelCompleted moves on while this level is still up.
    ActiveRoom::SetLevelData(worldIndex, levelIndex);

    ActivateWorld(level->world);
    BalanceController::UpdateDifficulty();

    lastLevelMoneyCollected = 0;
    Control::DisableMovementControl();
    if (UIGame* game = Page<UIGame>()) {
        game->UpdateCoinsText(CurrenciesController::Get(CurrencyType::Coins));
        game->InitRoomsUI(level->rooms);
    }
    if (UIMainMenu* menu = Page<UIMainMenu>()) {
        if (LevelProgressionPanel* strip = menu->LevelProgressionPanel()) strip->LoadPanel();
        menu->UpdateLevelText();
    }

    currentRoomIndex = 0;
    // Has to precede LoadRoom, which reads the lists made here to fill the room's drops and
    // chests.
    DistributeRewardBetweenRooms();
    LoadRoom(0);

    // The test reads the save, not the arguments: with the save at world 0, level 0, there is no
    // pedestal and the player stays at the spawn point. Otherwise the agent is switched off before
    // the pedestal takes the character over.
    if (SavedWorldIndex() != 0 || SavedLevelIndex() != 0) {
        if (CharacterBehaviour* character = Player()) character->DisableAgent();
        LoadPedestal();
    }
}

// A world stays active across levels, since UnloadLevel leaves it alone, and is swapped only when
// the next level belongs to a different one. The old world is unloaded before the new one loads,
// and a null world just unloads.
void LevelController::ActivateWorld(WorldData* world) {
    if (world == activeWorldData) return;
    if (activeWorldData) activeWorldData->UnloadWorld();
    activeWorldData = world;
    if (activeWorldData) activeWorldData->LoadWorld();
}

void LevelController::LoadPedestal() {
    if (!activeWorldData || !activeWorldData->pedestalTemplate || !levelSettings) return;
    engine::GameObject* pedestal = engine::Instantiate(activeWorldData->pedestalTemplate.Get(),
                                                       levelSettings->pedestalPosition, engine::Quaternion::identity);
    pedestalBehavior = pedestal->GetComponent<PedestalBehavior>();
    if (PedestalBehavior* behaviour = pedestalBehavior.Get()) behaviour->PlaceCharacter(Player());
}

// Works on the current level; without one it empties both lists, so no rewards of an earlier level
// remain.
void LevelController::DistributeRewardBetweenRooms() {
    if (currentLevelData) {
        DistributeRewardBetweenRooms(*currentLevelData);
    } else {
        roomRewards.clear();
        roomChestRewards.clear();
    }
}

// Cuts the coin reward into one part per room plus one per standard chest. With 103 coins, 3 rooms
// and 2 standard chests there are 5 parts: 20, 20, 20, 20, 23. Rooms take parts 0 to 2, chests
// parts 3 and 4. GetChestsAmount(false) has to count exactly the chests that the second loop
// treats as standard, or the index into parts would run past its end.
void LevelController::DistributeRewardBetweenRooms(const LevelData& levelData) {
    roomRewards.clear();
    roomChestRewards.clear();
    const LevelData* level = &levelData;
    const int rooms = static_cast<int>(level->rooms.size());
    const int chests = level->GetChestsAmount(false);
    const DropData* coins = level->GetCoinsEntry();
    const std::vector<int> parts = coins ? SplitIntEqually(coins->amount, rooms + chests) : std::vector<int>{};

    for (int i = 0; i < rooms; ++i) {
        // Added even when the room earns nothing, so that roomRewards[i] belongs to room i. A part
        // of zero adds no coin drop: 2 coins over 5 parts leave the first four empty.
        std::vector<DropData>& reward = roomRewards.emplace_back();
        if (!parts.empty() && parts[static_cast<std::size_t>(i)] > 0) {
            reward.push_back(DropData::Coins(parts[static_cast<std::size_t>(i)]));
        }
        // Drops other than coins go to the last room only.
        if (i != rooms - 1) continue;
        const bool carried = !level->rooms.back().enemyEntities.empty();
        for (const DropData& drop : level->dropData) {
            if (drop.IsCoins()) continue;
            // Cards of a weapon that is already unlocked are left out.
            if (drop.dropType == DropableItemType::WeaponCard && WeaponsController::IsWeaponUnlocked(drop.cardType)) {
                continue;
            }
            if (!carried) {
                // Nobody in the last room could drop it.
                engine::Debug::Log(engine::Format(
                    "[Level Controller] The last room has no enemy to carry the {0} reward; it is skipped",
                    drop.dropType));
                continue;
            }
            reward.push_back(drop);
        }
    }

    // Runs on across rooms without being reset, because the chest parts form one row behind the
    // room parts.
    int standardChest = 0;
    for (const RoomData& room : level->rooms) {
        std::vector<std::vector<DropData>>& roomChests = roomChestRewards.emplace_back();
        for (const ChestEntityData& chest : room.chestEntities) {
            // An entity that is not inited still gets its empty list, which keeps list k matched
            // to chestEntities[k] when LoadRoom looks it up.
            std::vector<DropData>& list = roomChests.emplace_back();
            if (!chest.isInited || !coins) continue;
            if (chest.chestType == LevelChestType::Rewarded) {
                // A rewarded chest holds the full coin amount on top of the split, 103 in the
                // example above, and uses up no part.
                list.push_back(DropData::Coins(coins->amount));
            } else {
                list.push_back(DropData::Coins(parts[static_cast<std::size_t>(rooms + standardChest)]));
                ++standardChest;
            }
        }
    }
}

// Builds one room in a set order: player, scenery, enemies, chests, custom objects, drops, level
// hooks, navigation mesh. An index out of range, or no current level, leaves everything as it was.
void LevelController::LoadRoom(int index) {
    LevelData* level = currentLevelData;
    if (!level || index < 0 || index >= static_cast<int>(level->rooms.size())) return;
    RoomData& room = level->rooms[static_cast<std::size_t>(index)];
    ActiveRoom::SetRoomData(&room);
    if (engine::GameObject* wall = backWallCollider.Get()) wall->transform()->SetLocalPosition(room.spawnPoint);
    // Cleared before the level hooks at the end, so that a hook which asks for manual activation
    // in this room is not overruled.
    manualExitActivation = false;

    if (CharacterBehaviour* character = Player()) {
        character->SetPosition(room.spawnPoint);
        character->Reload(index == 0);
        // The cast selects the agent overload; OnPlayerExitLevel uses the one that takes a shared
        // callback. The player is subscribed before the new mesh is requested below.
        NavMeshController::InvokeOrSubscribe(static_cast<INavMeshAgent*>(character));
    }

    WorldData* world = level->world;
    for (const ItemEntityData& entity : room.itemEntities) {
        LevelItem* item = world ? world->GetLevelItem(entity.hash) : nullptr;
        // A hash the world does not know costs only that one piece; the rest of the room still
        // loads.
        if (!item) {
            engine::Debug::Log("[Level Controller] Not found item with hash: " + std::to_string(entity.hash) +
                               " for the world: " + (world ? world->name() : std::string()));
            continue;
        }
        ActiveRoom::SpawnItem(item, entity);
    }

    EnemiesDatabase* enemies = EnemyController::Database();
    for (const EnemyEntityData& entity : room.enemyEntities) {
        if (!enemies) break;
        ActiveRoom::SpawnEnemy(enemies->GetEnemyData(entity.enemyType), entity, false);
    }

    // Each spawned chest gets the list of its own entity; a chest type without template is skipped.
    std::vector<std::vector<DropData>> chestDrops;
    // Stays null when no rewards were split for this room; its chests then get empty lists.
    const auto* entityLists = static_cast<std::size_t>(index) < roomChestRewards.size()
                                  ? &roomChestRewards[static_cast<std::size_t>(index)]
                                  : nullptr;
    for (std::size_t k = 0; k < room.chestEntities.size(); ++k) {
        const ChestEntityData& entity = room.chestEntities[k];
        if (!entity.isInited || !levelSettings) continue;
        ChestData* chestData = levelSettings->GetChestData(entity.chestType);
        // The list is added only after the chest has really spawned, so chestDrops follows the
        // spawned chests while k follows the entities. If the second of three entities is not
        // inited, chestDrops holds lists 0 and 2, in that order.
        if (!chestData || !ActiveRoom::SpawnChest(entity, chestData)) continue;
        chestDrops.push_back(entityLists && k < entityLists->size() ? (*entityLists)[k] : std::vector<DropData>{});
    }

    for (const CustomObjectData& data : room.roomCustomObjects) ActiveRoom::SpawnCustomObject(data);
    if (world) {
        // Objects of the world are spawned anew with each room, next to the room's own.
        for (const CustomObjectData& data : world->worldCustomObjects) ActiveRoom::SpawnCustomObject(data);
    }

    // A named empty list lets both arms of the conditional below be references, so the room's
    // rewards are not copied to choose between them.
    static const std::vector<DropData> none;
    ActiveRoom::InitialiseDrop(static_cast<std::size_t>(index) < roomRewards.size()
                                   ? roomRewards[static_cast<std::size_t>(index)]
                                   : none,
                               chestDrops);

    level->OnLevelLoaded();
    level->OnRoomEntered();
    // Remembered apart from currentLevelData so that UnloadLevel calls OnLevelUnloaded only for a
    // level of which a room was really loaded.
    loadedLevel = level;
    // Requested last, when scenery, chests and custom objects already stand in the room.
    NavMeshController::RecalculateNavMesh();
    GameLoading::MarkAsReadyToHide();
}

// Turns the loaded room behind the menu into live play. With immediately set, the menu canvas is
// switched off and play starts in this call; otherwise both wait until the menu page has been
// hidden. Either way StartGameplay finishes the job.
void LevelController::OnGameStarted(bool immediately) {
    if (const Music* music = AudioController::GetMusic()) {
        CustomMusicController::ToggleMusic(music->gameMusic, GameController::MUSIC_FADE_TIME);
    }
    isGameplayActive = true;
    CameraController::SetCameraShiftState(true);
    CameraController::EnableCamera(CameraType::Main);
    lastLevelMoneyCollected = 0;
    RefreshCoinText();

    if (CharacterBehaviour* character = Player()) {
        // LoadLevel may have put the player on the pedestal, so the player goes back to the spawn
        // point before movement starts.
        if (const RoomData* room = ActiveRoom::GetRoomData()) character->SetPosition(room->spawnPoint);
    }
    // The player is looked up again a frame later instead of being captured, since it may have
    // changed by then.
    Tween::NextFrame([] {
        if (CharacterBehaviour* character = Player()) {
            character->Activate(true);
            character->ActivateMovement();
            character->ActivateAgent();
        }
    });
    if (PedestalBehavior* pedestal = pedestalBehavior.Get()) engine::Object::Destroy(pedestal->gameObject());
    pedestalBehavior = nullptr;

    if (immediately) {
        if (UIMainMenu* menu = Page<UIMainMenu>()) menu->DisableCanvas();
        GameController::ShowPageIfPresent<UIGame>();
        Control::EnableMovementControl();
        StartGameplay();
        UIGamepadButton::DisableAllTags();
        UIGamepadButton::EnableTag(UIGamepadButtonTag::Game);
    } else {
        GameController::HidePageIfPresent<UIMainMenu>([] {
            GameController::ShowPageIfPresent<UIGame>();
            Control::EnableMovementControl();
            StartGameplay();
        });
    }
}

// Enemies need the mesh before they are let loose. If it is ready, waiting agents are forced on
// and play begins at once; if not, the next step is handed over as the callback of a new
// calculation.
void LevelController::StartGameplay() {
    GameController::OnGameStarted();
    if (EnemyController* enemies = EnemyController::Instance()) enemies->OnLevelWillBeStarted();
    if (NavMeshController::IsNavMeshCalculated()) {
        NavMeshController::ForceActivation();
        StartGameplayOnceNavmeshIsReady();
    } else {
        NavMeshController::RecalculateNavMesh(StartGameplayOnceNavmeshIsReady);
    }
}

// Shared by the first room and those that follow. ActivateExit tests for living enemies itself, so
// this call opens only a room that has none.
void LevelController::EnterLoadedRoom() {
    ActiveRoom::ActivateEnemies();
    // A room without enemies would never open otherwise.
    if (!manualExitActivation) ActivateExit();
}

void LevelController::StartGameplayOnceNavmeshIsReady() {
    GameController::OnGameStarted();
    EnterLoadedRoom();
    if (CharacterBehaviour* character = Player()) character->Activate(true);
    Control::EnableMovementControl();
    if (currentLevelData) currentLevelData->OnLevelStarted();
}

// Runs for each kill; ActivateExit decides whether it was the last one. Under manual activation a
// kill opens nothing.
void LevelController::OnEnemyKilled(BaseEnemyBehavior* enemy) {
    if (manualExitActivation) return;
    ActivateExit();
}

void LevelController::EnableManualExitActivation() { manualExitActivation = true; }

// Opens the exits only if no enemy is left, play is active and the player is alive. A room without
// exit points has nothing to walk into, so the player leaves it right away.
void LevelController::ActivateExit() {
    if (!ActiveRoom::AreAllEnemiesDead()) return;
    // A blast that kills the player with the last enemy opens nothing.
    if (!isGameplayActive) return;
    if (const CharacterBehaviour* character = Player(); character && character->IsDead()) return;

    // A local copy, so the loop stays valid even if an exit's reaction changes the room's own
    // list.
    const std::vector<ExitPointBehaviour*> exits = ActiveRoom::ExitPoints();
    if (exits.empty()) {
        PlaySound(&Sounds::complete);
        OnPlayerExitLevel();
    } else {
        for (ExitPointBehaviour* exitPoint : exits) exitPoint->OnExitActivated();
    }
    Vibration::Vibrate(VibrationIntensity::Medium);
}

// Advances the index first and then compares it with the room count. In a level of 3 rooms,
// leaving room 1 gives 2 and loads the last room; leaving that gives 3 and completes the level.
void LevelController::OnPlayerExitLevel() {
    onPlayerExitLevelEvent.Invoke();
    if (CharacterBehaviour* character = Player()) character->MoveForwardAndDisable(ROOM_OVERLAY_TIME);
    Control::DisableMovementControl();
    ++currentRoomIndex;
    if (currentLevelData) currentLevelData->OnRoomLeaved();

    if (currentLevelData && currentRoomIndex < static_cast<int>(currentLevelData->rooms.size())) {
        // The lambda captures nothing and reads currentRoomIndex when it runs. The old room and
        // mesh are cleared before LoadRoom, because LoadRoom subscribes the player and asks for
        // the new mesh.
        Overlay::Show(ROOM_OVERLAY_TIME, [] {
            if (UIGame* game = Page<UIGame>()) game->UpdateReachedRoomUI(currentRoomIndex);
            ActiveRoom::Unload();
            NavMeshController::Reset();
            LoadRoom(currentRoomIndex);
            // Control returns and enemies wake only when the new mesh is there, so nobody has to
            // move without one.
            NavMeshController::InvokeOrSubscribe(std::make_shared<NavMeshCallback>([] {
                Control::EnableMovementControl();
                if (CharacterBehaviour* character = Player()) {
                    character->Activate(true);
                    character->ActivateAgent();
                }
                EnterLoadedRoom();
            }));
            Overlay::Hide(ROOM_OVERLAY_TIME);
        });
    } else {
        // At this point the index equals the number of rooms, one past the last room.
        if (UIGame* game = Page<UIGame>()) game->UpdateReachedRoomUI(currentRoomIndex);
        OnLevelCompleted();
    }
}

// The flag lets the reward be paid once per load, however often the exit is reported; LoadLevel
// lowers it again.
void LevelController::OnLevelCompleted() {
    if (levelCompleted || !currentLevelData) return;
    levelCompleted = true;
    // Held locally, so the closing hook reaches the finished level even if a call in between
    // changes currentLevelData.
    LevelData* level = currentLevelData;
    isGameplayActive = false;
    CurrenciesController::Add(CurrencyType::Coins, level->GetCoinsReward());
    WeaponsController::AddCards(level->GetCardsReward());
    if (UIComplete* complete = Page<UIComplete>()) complete->UpdateExperienceLabel(level->xpAmount);
    // Has to run before the points are banked: it adds xpAmount to the present total itself, and
    // would count the reward twice afterwards.
    InitialiseCharacterSuggestion();
    // The points are banked with the rest of the reward; the menu only shows them later.
    ExperienceController::AddExperiencePoints(level->xpAmount);
    IncreaseLevelInSave();
    SaveController::MarkAsSaveIsRequired();
    GameController::LevelComplete();
    level->OnLevelCompleted();
    if (Ostrel::TouchManager::isTouchAllowed()) {
        if (Ostrel::AdsManager* ads = Ostrel::AdsManager::instance.Get()) {
            ads->Invoke("ShowInterstitialAdsIfNeeded", INTERSTITIAL_DELAY);
        }
    }
}

// Works out how far the bar towards the next character stood before this level and where it stands
// now. With thresholds of 100 and 300, 150 points and a reward of 50, last is 50 / 200 = 0.25 and
// current is 100 / 200 = 0.5. The results are not clamped here, so a large reward can give more
// than 1.
void LevelController::InitialiseCharacterSuggestion() {
    // Lowered first, so that each early return below leaves no suggestion from an earlier level.
    needCharacterSugession = false;
    LevelData* level = currentLevelData;
    if (!level || !level->hasCharacterSuggestion) return;
    const Character* lastCharacter = CharactersController::LastUnlockedCharacter();
    const Character* nextCharacter = CharactersController::NextCharacterToUnlock();
    if (!lastCharacter || !nextCharacter) return;
    const int lastLevel = lastCharacter->RequiredLevel();
    const int nextLevel = nextCharacter->RequiredLevel();
    needCharacterSugession = true;
    const float l = static_cast<float>(ExperienceController::GetXpPointsRequiredForLevel(lastLevel));
    const float n = static_cast<float>(ExperienceController::GetXpPointsRequiredForLevel(nextLevel));
    const float x = static_cast<float>(ExperienceController::ExperiencePoints());
    // With the next character's threshold not above the last one, the bar is simply full.
    const float last = n <= l ? 1.0f : (x - l) / (n - l);
    const float current = n <= l ? 1.0f : (x - l + static_cast<float>(level->xpAmount)) / (n - l);
    if (UICharacterSuggestion* page = Page<UICharacterSuggestion>()) {
        page->SetData(last, current, const_cast<Character*>(nextCharacter));
    }
}

// Steps to the next level of the world, or to level 0 of the following world after the last one.
// The new world index is not compared with the size of the catalogue.
void LevelController::IncreaseLevelInSave() {
    if (!levelSave || !levelsDatabase) return;
    if (levelsDatabase->DoesNextLevelExist(levelSave->WorldIndex, levelSave->LevelIndex)) {
        ++levelSave->LevelIndex;
    } else {
        ++levelSave->WorldIndex;
        levelSave->LevelIndex = 0;
    }
}

// Shows the balance plus the coins picked up in this level. The sum is taken in 64 bits and
// clamped to the int range, so a balance of 2147483600 with 100 picked up shows 2147483647 instead
// of overflowing.
void LevelController::RefreshCoinText() {
    if (UIGame* game = Page<UIGame>()) {
        const long long total =
            static_cast<long long>(lastLevelMoneyCollected) + CurrenciesController::Get(CurrencyType::Coins);
        game->UpdateCoinsText(static_cast<int>(std::clamp<long long>(total, std::numeric_limits<int>::min(),
                                                                      std::numeric_limits<int>::max())));
    }
}

// Counts for the display only; the balance receives the level's coin reward in OnLevelCompleted.
void LevelController::OnCoinPicked(int amount) {
    lastLevelMoneyCollected += amount;
    RefreshCoinText();
}

// Goes straight into the balance and therefore not into the counter, or RefreshCoinText would show
// these coins twice.
void LevelController::OnRewardedCoinPicked(int amount) {
    CurrenciesController::Add(CurrencyType::Coins, amount);
    RefreshCoinText();
}

// Only a death during active play counts. A repeated report, or a death after the level was
// completed, finds the flag down and is ignored.
void LevelController::OnPlayerDied() {
    if (!isGameplayActive) return;
    isGameplayActive = false;
    onPlayerDiedEvent.Invoke();
    Control::DisableMovementControl();
    GameController::OnLevelFailded();
}

void LevelController::OnLevelFailed() {
    if (currentLevelData) currentLevelData->OnLevelFailed();
}

void LevelController::ReviveCharacter() {
    const RoomData* room = ActiveRoom::GetRoomData();
    CharacterBehaviour* character = Player();
    if (character && room) character->SetPosition(room->spawnPoint);
    // Raised before the exit check at the end, because ActivateExit refuses while play is not
    // active.
    isGameplayActive = true;
    if (character) {
        character->Reload(true);
        character->Activate(false);
        if (room) character->SetPosition(room->spawnPoint);
        character->ResetDetector();
    }
    Control::EnableMovementControl();
    // The last enemy may have died while the player lay dead (a blast that took both, bullets still in
    // flight), when the exit could not open; it opens now, or the room would stay shut for good. This
    // holds under manual activation too: the tutorial that opens it by hand tried and was refused.
    if (ActiveRoom::AreAllEnemiesDead() && !IsAnyExitOpen()) ActivateExit();
}

// Keeps ReviveCharacter from opening exits a second time. In a room without exit points the answer
// is false, so a revive after the last kill goes on to ActivateExit and leaves the room.
bool LevelController::IsAnyExitOpen() {
    const std::vector<ExitPointBehaviour*> exits = ActiveRoom::ExitPoints();
    return std::any_of(exits.begin(), exits.end(), [](const ExitPointBehaviour* exit) { return exit->IsExitActivated(); });
}

// Starts the level over from room 0 without unloading it: enemies are cleared and spawned again,
// while scenery and chests are not rebuilt. It uses the rewards already split by LoadLevel.
void LevelController::ReloadRoom() {
    if (!isLevelLoaded || !currentLevelData || currentLevelData->rooms.empty()) return;
    NavMeshController::ClearAgents();
    CharacterBehaviour* character = Player();
    if (character) {
        character->Disable();
        character->Reload(true);
    }
    ActiveRoom::ClearEnemies();
    currentRoomIndex = 0;
    if (UIGame* game = Page<UIGame>()) game->UpdateReachedRoomUI(0);
    RoomData& room = currentLevelData->rooms.front();
    if (EnemiesDatabase* enemies = EnemyController::Database()) {
        for (const EnemyEntityData& entity : room.enemyEntities) {
            ActiveRoom::SpawnEnemy(enemies->GetEnemyData(entity.enemyType), entity, false);
        }
    }
    static const std::vector<DropData> none;
    // No chests are spawned here, so the list of chest drops is empty.
    ActiveRoom::InitialiseDrop(roomRewards.empty() ? none : roomRewards.front(), {});
    currentLevelData->OnRoomEntered();
    if (character) {
        character->gameObject()->SetActive(true);
        character->SetPosition(room.spawnPoint);
        NavMeshController::InvokeOrSubscribe(static_cast<INavMeshAgent*>(character));
    }
}

// The unload hook runs before ActiveRoom::Unload, while the room is still in place. The world, the
// player object and currentLevelData are kept, and the player is only disabled.
void LevelController::UnloadLevel() {
    if (!isLevelLoaded) return;
    isGameplayActive = false;
    NavMeshController::Reset();
    if (CharacterBehaviour* character = Player()) character->Disable();
    if (loadedLevel) loadedLevel->OnLevelUnloaded();
    ActiveRoom::Unload();
    loadedLevel = nullptr;
    isLevelLoaded = false;
}

bool LevelController::DoesNextRoomExist() {
    return isLevelLoaded && currentLevelData && currentRoomIndex + 1 >= 0 &&
           currentRoomIndex + 1 < static_cast<int>(currentLevelData->rooms.size());
}

// The indices count from 0 and the text from 1: world 0, level 2 is shown with the numbers 1 and
// 3.
std::string LevelController::GetCurrentAreaText() {
    return engine::Format(AREA_TEXT, ActiveRoom::CurrentWorldIndex() + 1, ActiveRoom::CurrentLevelIndex() + 1);
}

// The parts always add up to the value, with the remainder in the last one: 10 in 3 parts gives 3,
// 3, 4. Zero or fewer parts give an empty list.
std::vector<int> LevelController::SplitIntEqually(int value, int partsAmount) {
    std::vector<int> parts;
    if (partsAmount <= 0) return parts;
    // Whole-number division: a float quotient loses units past 2^24 and could exceed the value.
    parts.assign(static_cast<std::size_t>(partsAmount), value / partsAmount);
    parts.back() += value % partsAmount;
    return parts;
}

#if GAME_DEVELOPMENT
// Drops a pending suggestion, moves the save on and then takes the same way out as closing the
// completion page, without paying a reward.
void LevelController::NextLevelDev() {
    needCharacterSugession = false;
    IncreaseLevelInSave();
    GameController::OnLevelCompleteClosed();
}

void LevelController::PrevLevelDev() {
    needCharacterSugession = false;
    DecreaseLevelInSaveDev();
    GameController::OnLevelCompleteClosed();
}

// From the first level of a world it goes to level 0 of the world before, not to that world's last
// level: world 2, level 0 becomes world 1, level 0. At the very first level it stays put.
void LevelController::DecreaseLevelInSaveDev() {
    if (!levelSave) return;
    --levelSave->LevelIndex;
    if (levelSave->LevelIndex < 0) {
        levelSave->LevelIndex = 0;
        levelSave->WorldIndex = std::max(0, levelSave->WorldIndex - 1);
    }
}
#endif

// The token is the handle for removing the listener later; Reset clears both events, so listeners
// have to be added again after it.
engine::EventToken LevelController::AddPlayerExitLevelListener(SimpleCallback callback) {
    return onPlayerExitLevelEvent.Add(std::move(callback));
}
void LevelController::RemovePlayerExitLevelListener(engine::EventToken token) { onPlayerExitLevelEvent.Remove(token); }
engine::EventToken LevelController::AddPlayerDiedListener(SimpleCallback callback) {
    return onPlayerDiedEvent.Add(std::move(callback));
}
void LevelController::RemovePlayerDiedListener(engine::EventToken token) { onPlayerDiedEvent.Remove(token); }

// Static state outlives an engine reset, so each field goes back to its starting value here. Scene
// objects are only let go of, not destroyed.
void LevelController::Reset() {
    levelsDatabase = nullptr;
    levelSettings = nullptr;
    levelObject = nullptr;
    backWallCollider = nullptr;
    isLevelLoaded = false;
    loadedLevel = nullptr;
    levelSave.reset();
    currentLevelData = nullptr;
    currentRoomIndex = 0;
    characterBehaviour = nullptr;
    playerObject = nullptr;
    // Has to come before the pointer is cleared, or the world could no longer be told to unload.
    if (activeWorldData) activeWorldData->UnloadWorld();
    activeWorldData = nullptr;
    manualExitActivation = false;
    lastLevelMoneyCollected = 0;
    isGameplayActive = false;
    needCharacterSugession = false;
    levelCompleted = false;
    roomRewards.clear();
    roomChestRewards.clear();
    onPlayerExitLevelEvent.Clear();
    onPlayerDiedEvent.Clear();
    pedestalBehavior = nullptr;
}

}  // namespace Vornay
