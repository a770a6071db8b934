#pragma once
// A world: its levels in play order, the pooled scenery its rooms place by hash, and the objects
// placed in every room of it.

#include <map>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/Game/Scripts/LevelSystem/CustomObjectData.h"
#include "game/Game/Scripts/LevelSystem/LevelData.h"
#include "game/Game/Scripts/LevelSystem/LevelEnums.h"
#include "game/Game/Scripts/LevelSystem/LevelItem.h"
#include "game/Game/Scripts/LevelSystem/RoomEnvironmentPreset.h"

namespace Vornay {

class WorldData : public engine::Asset {
public:
    engine::Sprite* previewSprite = nullptr;
    WorldType worldType = WorldType::World_01;
    std::vector<LevelData> levels;
    std::vector<LevelItem> items;
    std::vector<RoomEnvironmentPreset> roomEnvPresets;
    std::vector<CustomObjectData> worldCustomObjects;
    engine::Ref<engine::GameObject> pedestalTemplate;

    // Links every level back to this world and indexes the items by hash.
    void Initialise();
    // Every item builds its pool.
    void LoadWorld();
    // Every item clears and drops its pool.
    void UnloadWorld();
    // Null when the world has no item with that hash.
    [[nodiscard]] LevelItem* GetLevelItem(int hash);

    template <class V>
    void Fields(V& v) {
        v("previewSprite", previewSprite);
        v("worldType", worldType);
        v("levels", levels);
        v("items", items);
        v("roomEnvPresets", roomEnvPresets);
        v("worldCustomObjects", worldCustomObjects);
        v("pedestalTemplate", pedestalTemplate);
    }

private:
    std::map<int, std::size_t> itemsDisctionary;
};

}  // namespace Vornay
