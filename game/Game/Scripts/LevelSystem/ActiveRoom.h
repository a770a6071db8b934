#pragma once
// What the loaded room contains: pooled scenery and chests, enemies, exits and custom objects,
// all under the level root. Filled by each room load, emptied by each unload.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/Game/Scripts/DropAndChests/AbstractChestBehavior.h"
#include "game/Game/Scripts/DropAndChests/DropData.h"
#include "game/Game/Scripts/LevelSystem/ChestData.h"
#include "game/Game/Scripts/LevelSystem/LevelData.h"
#include "game/Game/Scripts/LevelSystem/LevelItem.h"
#include "game/Game/Scripts/LevelSystem/RoomData.h"

namespace Vornay {

class BaseEnemyBehavior;
class ExitPointBehaviour;
struct EnemyData;

class ActiveRoom {
public:
    static void Initialise(engine::GameObject* levelObject);
    static void SetLevelData(int currentWorldIndex, int currentLevelIndex);
    static void SetLevelData(LevelData* levelData);
    static void SetRoomData(RoomData* roomData);

    static engine::GameObject* SpawnItem(LevelItem* item, const ItemEntityData& entity);
    static AbstractChestBehavior* SpawnChest(const ChestEntityData& entity, ChestData* chestData);
    // Rooms spawn inactive enemies; the level controller initialises them when gameplay starts.
    static BaseEnemyBehavior* SpawnEnemy(const EnemyData* data, const EnemyEntityData& entity, bool isActive);
    static engine::GameObject* SpawnCustomObject(const CustomObjectData& data);
    // Exits call this whenever they are enabled.
    static void RegisterExitPoint(ExitPointBehaviour* exitPoint);

    static void ActivateEnemies();
    static void ClearEnemies();
    // The boss, else the first elite, else the enemy farthest along z (earliest on ties).
    [[nodiscard]] static BaseEnemyBehavior* GetEnemyForSpecialReward();
    // Coins split over the enemies (the last takes the remainder), other entries to the special
    // enemy; chest k of the room (in spawn order) gets chestDrops[k], an empty list past the end.
    static void InitialiseDrop(const std::vector<DropData>& enemyDrop,
                               const std::vector<std::vector<DropData>>& chestDrops);
    [[nodiscard]] static std::vector<BaseEnemyBehavior*> GetAliveEnemies();
    // No live enemy, and none still waiting for its entrance (true for an empty room).
    [[nodiscard]] static bool AreAllEnemiesDead();
    static void Unload();
    static void UnloadCustomObjects();

    [[nodiscard]] static RoomData* GetRoomData() { return roomData; }
    [[nodiscard]] static LevelData* GetLevelData() { return levelData; }
    [[nodiscard]] static std::vector<BaseEnemyBehavior*> Enemies();
    [[nodiscard]] static std::vector<AbstractChestBehavior*> Chests();
    [[nodiscard]] static int CurrentLevelIndex() { return currentLevelIndex; }
    [[nodiscard]] static int CurrentWorldIndex() { return currentWorldIndex; }
    [[nodiscard]] static std::vector<ExitPointBehaviour*> ExitPoints();
    [[nodiscard]] static std::vector<engine::GameObject*> CustomObjects();
    [[nodiscard]] static engine::GameObject* LevelObject() { return levelObject.Get(); }

    static void Reset();

private:
    static void Place(engine::GameObject* object, const engine::Vector3& position, const engine::Quaternion& rotation,
                      const engine::Vector3& scale);

    static inline engine::Ref<engine::GameObject> levelObject;
    static inline RoomData* roomData = nullptr;
    static inline LevelData* levelData = nullptr;
    static inline std::vector<engine::Ref<engine::GameObject>> activeObjects;
    static inline std::vector<engine::Ref<BaseEnemyBehavior>> enemies;
    static inline std::vector<engine::Ref<AbstractChestBehavior>> chests;
    static inline int currentLevelIndex = 0;
    static inline int currentWorldIndex = 0;
    static inline std::vector<engine::Ref<ExitPointBehaviour>> exitPoints;
    static inline std::vector<engine::Ref<engine::GameObject>> customObjects;
    static const bool resetHookRegistered;
};

}  // namespace Vornay
