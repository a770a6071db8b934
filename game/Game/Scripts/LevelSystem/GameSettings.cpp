/*
 * Prepares the level settings and answers lookups by type. Initialise must run first: it fills the
 * index that GetLevelSettings searches and creates the chest pools. GetChestData scans its list
 * directly, and both lookups log an error and return null for an unknown type.
 */
#include "game/Game/Scripts/LevelSystem/GameSettings.h"

#include "engine/assets/Registration.h"
#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "game/Game/Scripts/DropAndChests/Drop.h"
#include "game/Modules/PoolManager/PoolManager.h"

namespace Vornay {

ENGINE_ASSET(GameSettings);

void GameSettings::Initialise() {
    levelTypesLink.clear();
    for (std::size_t i = 0; i < levelTypes.size(); ++i) {
        LevelTypeSettings& entry = levelTypes[i];
        // The first entry of a type wins; a later duplicate is logged and stays uninitialised.
        if (levelTypesLink.contains(entry.levelType)) {
            engine::Debug::LogError(engine::Format("[Levels]: Duplicate is found - {0}", entry.levelType));
            continue;
        }
        entry.Initialise();
        // Stores a position in levelTypes, so reordering that list calls for another Initialise.
        levelTypesLink[entry.levelType] = i;
    }
    Drop::Initialise(dropSettings);
    for (ChestData& chest : chestData) chest.Initialise();
}

LevelTypeSettings* GameSettings::GetLevelSettings(LevelType type) {
    auto it = levelTypesLink.find(type);
    if (it == levelTypesLink.end()) {
        engine::Debug::LogError(engine::Format("[Levels]: Level with type '{0}' is missing", type));
        return nullptr;
    }
    return &levelTypes[it->second];
}

ChestData* GameSettings::GetChestData(LevelChestType type) {
    for (ChestData& chest : chestData) {
        if (chest.type == type) return &chest;
    }
    engine::Debug::LogError(engine::Format("[Level]: Chest preset with type {0} is missing!", type));
    return nullptr;
}

// Until this has run the pool is null, and ActiveRoom::SpawnChest returns null for this chest.
void ChestData::Initialise() {
    PoolSettings settings(templateObject.Get(), 1, true);
    pool = PoolManager::AddPool(settings);
}

}  // namespace Vornay
