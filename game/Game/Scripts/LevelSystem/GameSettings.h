/*
 * Gathers the data the level code draws on into one asset, whose fields are named to a visitor
 * through Fields. Initialise prepares it, and the two lookups then turn a level type or a chest
 * type into its entry, with null as an answer the caller has to test for. The remaining getters
 * hand out the stored values as they are, several of them pointers that start as null.
 */
#pragma once
// The settings asset that ties the catalogue to the player template, the navigation data, the
// chests, the drops, the level-type previews and the revive price.

#include <map>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/render/Sprite.h"
#include "game/Game/Scripts/DropAndChests/DropableItemSettings.h"
#include "game/Game/Scripts/LevelSystem/ChestData.h"
#include "game/Game/Scripts/LevelSystem/LevelsDatabase.h"
#include "game/Game/Scripts/UI/LevelTypeSettings.h"
#include "game/Modules/CurrenciesModule/CurrencyPrice.h"

namespace Vornay {

class GameSettings : public engine::Asset {
public:
    LevelsDatabase* levelsDatabase = nullptr;
    engine::Ref<engine::GameObject> playerTemplate;
    engine::NavMeshData* navMeshData = nullptr;
    // Optional: LevelController builds a wall from it only when it is set, then moves that one
    // copy to the spawn point of each room it loads.
    engine::Ref<engine::GameObject> backWallCollider;
    std::vector<ChestData> chestData;
    // Where LevelController stands the pedestal in whichever world is active; only the pedestal's
    // template comes from the world.
    engine::Vector3 pedestalPosition;
    DropableItemSettings* dropSettings = nullptr;
    std::vector<LevelTypeSettings> levelTypes;
    engine::Sprite* defaultWorldSprite = nullptr;
    CurrencyPrice revivePrice;

    void Initialise();
    // Null (logged) for a type without entry.
    [[nodiscard]] LevelTypeSettings* GetLevelSettings(LevelType type);
    // The first chest template of the type; null (logged) when none.
    [[nodiscard]] ChestData* GetChestData(LevelChestType type);

    [[nodiscard]] class LevelsDatabase* GetLevelsDatabase() const { return levelsDatabase; }
    [[nodiscard]] engine::GameObject* PlayerTemplate() const { return playerTemplate.Get(); }
    [[nodiscard]] engine::NavMeshData* GetNavMeshData() const { return navMeshData; }
    [[nodiscard]] engine::GameObject* BackWallCollider() const { return backWallCollider.Get(); }
    [[nodiscard]] const engine::Vector3& PedestalPosition() const { return pedestalPosition; }
    [[nodiscard]] DropableItemSettings* DropSettings() const { return dropSettings; }
    // Hands out the vector itself, so a caller that adds or removes entries can invalidate
    // pointers into it.
    [[nodiscard]] std::vector<LevelTypeSettings>& LevelTypes() { return levelTypes; }
    [[nodiscard]] engine::Sprite* DefaultWorldSprite() const { return defaultWorldSprite; }
    [[nodiscard]] const CurrencyPrice& RevivePrice() const { return revivePrice; }

    // levelTypesLink is left out here, so a visitor does not see it and its content has to come
    // from code.
    template <class V>
    void Fields(V& v) {
        v("levelsDatabase", levelsDatabase);
        v("playerTemplate", playerTemplate);
        v("navMeshData", navMeshData);
        v("backWallCollider", backWallCollider);
        v("chestData", chestData);
        v("pedestalPosition", pedestalPosition);
        v("dropSettings", dropSettings);
        v("levelTypes", levelTypes);
        v("defaultWorldSprite", defaultWorldSprite);
        v("revivePrice", revivePrice);
    }

private:
    std::map<LevelType, std::size_t> levelTypesLink;
};

}  // namespace Vornay
