/*
 * Links a world's levels to it, finds items by hash and builds or drops each item's pool.
 * Initialise has to run before GetLevelItem can find anything.
 */
#include "game/Game/Scripts/LevelSystem/WorldData.h"

#include "engine/assets/Registration.h"

namespace Vornay {

ENGINE_ASSET(WorldData);

void WorldData::Initialise() {
    for (LevelData& level : levels) level.world = this;
    itemsDisctionary.clear();
    // Stores positions, not pointers, so reordering or erasing items calls for another Initialise;
    // of two items with the same hash the later one wins.
    for (std::size_t i = 0; i < items.size(); ++i) itemsDisctionary[items[i].hash] = i;
}

void WorldData::LoadWorld() {
    for (LevelItem& item : items) item.OnWorldLoaded();
}

void WorldData::UnloadWorld() {
    for (LevelItem& item : items) item.OnWorldUnloaded();
}

LevelItem* WorldData::GetLevelItem(int hash) {
    auto it = itemsDisctionary.find(hash);
    if (it == itemsDisctionary.end()) return nullptr;
    // Points into the items vector, so the result dies when that vector reallocates.
    return &items[it->second];
}

void LevelItem::OnWorldLoaded() {
    pool = std::make_shared<Pool>(PoolSettings(templateObject.Get(), 0, true));
    pool->Initialize();
}

void LevelItem::OnWorldUnloaded() {
    // Makes unloading a world that was never loaded, or unloading it twice, harmless.
    if (!pool) return;
    pool->Clear();
    pool.reset();
}

}  // namespace Vornay
