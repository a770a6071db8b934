/*
 * Works out a level's rewards by scanning its authored lists, and passes level events on to its
 * hooks. Nothing is cached, so a change to the rooms or drops shows at the next call. The card
 * list also depends on which weapons are unlocked at that moment.
 */
#include "game/Game/Scripts/LevelSystem/LevelData.h"

#include "game/Game/Scripts/WeaponSystem/WeaponsController.h"

namespace Vornay {

// With two inited standard chests, one inited rewarded chest and one chest not inited, the result
// is 2, or 3 with includeRewarded.
int LevelData::GetChestsAmount(bool includeRewarded) const {
    int amount = 0;
    for (const RoomData& room : rooms) {
        for (const ChestEntityData& chest : room.chestEntities) {
            if (!chest.isInited) continue;
            if (chest.chestType == LevelChestType::Rewarded && !includeRewarded) continue;
            ++amount;
        }
    }
    return amount;
}

// The pointer leads into dropData, so it holds only until that list changes.
const DropData* LevelData::GetCoinsEntry() const {
    for (const DropData& drop : dropData) {
        if (drop.IsCoins()) return &drop;
    }
    return nullptr;
}

int LevelData::GetCoinsReward() const {
    const DropData* coins = GetCoinsEntry();
    return coins ? coins->amount : 0;
}

std::vector<WeaponType> LevelData::GetCardsReward() const {
    std::vector<WeaponType> cards;
    for (const DropData& drop : dropData) {
        if (drop.dropType != DropableItemType::WeaponCard) continue;
        if (WeaponsController::IsWeaponUnlocked(drop.cardType)) continue;
        // An amount of 3 adds three entries; zero or less adds none.
        for (int i = 0; i < drop.amount; ++i) cards.push_back(drop.cardType);
    }
    return cards;
}

// Hooks run in list order, and null entries are skipped.
#define VORNAY_LEVEL_HOOK(Name)                                          \
    void LevelData::Name() {                                             \
        for (LevelSpecialBehaviour* behaviour : specialBehaviours) {     \
            if (behaviour) behaviour->Name();                            \
        }                                                                \
    }
VORNAY_LEVEL_HOOK(OnLevelInitialised)
VORNAY_LEVEL_HOOK(OnLevelLoaded)
VORNAY_LEVEL_HOOK(OnLevelUnloaded)
VORNAY_LEVEL_HOOK(OnLevelStarted)
VORNAY_LEVEL_HOOK(OnLevelFailed)
VORNAY_LEVEL_HOOK(OnLevelCompleted)
VORNAY_LEVEL_HOOK(OnRoomEntered)
VORNAY_LEVEL_HOOK(OnRoomLeaved)
#undef VORNAY_LEVEL_HOOK

}  // namespace Vornay
