#pragma once
// A scenery piece placed in a room, by the hash of one of its world's items.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Vornay {

struct ItemEntityData {
    int hash = 0;
    engine::Vector3 position;
    engine::Quaternion rotation = engine::Quaternion::identity;
    engine::Vector3 scale{1.0f, 1.0f, 1.0f};

    ItemEntityData() = default;
    ItemEntityData(int itemHash, engine::Vector3 pos, engine::Quaternion rot, engine::Vector3 scl)
        : hash(itemHash), position(pos), rotation(rot), scale(scl) {}

    template <class V>
    void Fields(V& v) {
        v("hash", hash);
        v("position", position);
        v("rotation", rotation);
        v("scale", scale);
    }
};

}  // namespace Vornay
