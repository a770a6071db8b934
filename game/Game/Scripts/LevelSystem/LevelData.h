#pragma once
// One level of a world: its rooms in play order, its whole reward and its hooks.

#include <vector>

#include "game/Game/Scripts/DropAndChests/DropData.h"
#include "game/Game/Scripts/LevelSystem/LevelEnums.h"
#include "game/Game/Scripts/LevelSystem/LevelSpecialBehaviour.h"
#include "game/Game/Scripts/LevelSystem/RoomData.h"
#include "game/Game/Scripts/WeaponSystem/WeaponType.h"

namespace Vornay {

class WorldData;

class LevelData {
public:
    LevelType type = LevelType::Default;
    std::vector<RoomData> rooms;
    int xpAmount = 0;
    int requiredUpg = 0;
    int enemiesLevel = 0;
    bool hasCharacterSuggestion = false;
    float healSpawnPercent = 0.5f;
    std::vector<DropData> dropData;
    std::vector<LevelSpecialBehaviour*> specialBehaviours;
    // Back reference, set when the catalogue initialises.
    WorldData* world = nullptr;

    // Chest entities with isInited over all rooms; rewarded ones only when asked for.
    [[nodiscard]] int GetChestsAmount(bool includeRewarded) const;
    // The amount of the first coin entry; 0 without one.
    [[nodiscard]] int GetCoinsReward() const;
    // The first coin entry, or null.
    [[nodiscard]] const DropData* GetCoinsEntry() const;
    // Every card of a weapon still locked, repeated by its amount, in authored order.
    [[nodiscard]] std::vector<WeaponType> GetCardsReward() const;

    void OnLevelInitialised();
    void OnLevelLoaded();
    void OnLevelUnloaded();
    void OnLevelStarted();
    void OnLevelFailed();
    void OnLevelCompleted();
    void OnRoomEntered();
    void OnRoomLeaved();

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("rooms", rooms);
        v("xpAmount", xpAmount);
        v("requiredUpg", requiredUpg);
        v("enemiesLevel", enemiesLevel);
        v("hasCharacterSuggestion", hasCharacterSuggestion);
        v("healSpawnPercent", healSpawnPercent);
        v("dropData", dropData);
        v("specialBehaviours", specialBehaviours);
    }
};

}  // namespace Vornay
