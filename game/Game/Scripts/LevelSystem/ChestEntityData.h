/*
 * Describes the kind and pose of one chest for ActiveRoom::SpawnChest, which applies the pose to a
 * pooled object. SpawnChest does not look at isInited, so that check falls to the code that calls
 * it.
 */
#pragma once
// A chest placed in a room. One with isInited false is ignored everywhere.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/Game/Scripts/LevelSystem/LevelEnums.h"

namespace Vornay {

struct ChestEntityData {
    // Starts true, so an entry counts as placed unless it is explicitly marked otherwise.
    bool isInited = true;
    LevelChestType chestType = LevelChestType::Standart;
    engine::Vector3 position;
    engine::Quaternion rotation = engine::Quaternion::identity;
    engine::Vector3 scale{1.0f, 1.0f, 1.0f};

    ChestEntityData() = default;
    ChestEntityData(LevelChestType type, engine::Vector3 pos, engine::Quaternion rot, engine::Vector3 scl,
                    bool inited)
        : isInited(inited), chestType(type), position(pos), rotation(rot), scale(scl) {}

    template <class V>
    void Fields(V& v) {
        v("isInited", isInited);
        v("chestType", chestType);
        v("position", position);
        v("rotation", rotation);
        v("scale", scale);
    }
};

}  // namespace Vornay
