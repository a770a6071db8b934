/*
 * Plain data record that pairs a name with item placements and two positions, one to spawn at and
 * one for the exit; Fields passes each member to a visitor under its own name.
 */
#pragma once
// An authoring preset of a room's scenery.

#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/Game/Scripts/LevelSystem/ItemEntityData.h"

namespace Vornay {

struct RoomEnvironmentPreset {
    std::string name;
    std::vector<ItemEntityData> itemEntities;
    engine::Vector3 spawnPos;
    engine::Vector3 exitPointPos;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("itemEntities", itemEntities);
        v("spawnPos", spawnPos);
        v("exitPointPos", exitPointPos);
    }
};

}  // namespace Vornay
