#pragma once
// One room of a level: where the player starts and what is placed in it.

#include <vector>

#include "engine/math/Vector3.h"
#include "game/Game/Scripts/LevelSystem/ChestEntityData.h"
#include "game/Game/Scripts/LevelSystem/CustomObjectData.h"
#include "game/Game/Scripts/LevelSystem/EnemyEntityData.h"
#include "game/Game/Scripts/LevelSystem/ItemEntityData.h"

namespace Vornay {

struct RoomData {
    engine::Vector3 spawnPoint;
    std::vector<EnemyEntityData> enemyEntities;
    std::vector<ItemEntityData> itemEntities;
    std::vector<ChestEntityData> chestEntities;
    std::vector<CustomObjectData> roomCustomObjects;

    template <class V>
    void Fields(V& v) {
        v("spawnPoint", spawnPoint);
        v("enemyEntities", enemyEntities);
        v("itemEntities", itemEntities);
        v("chestEntities", chestEntities);
        v("roomCustomObjects", roomCustomObjects);
    }
};

}  // namespace Vornay
