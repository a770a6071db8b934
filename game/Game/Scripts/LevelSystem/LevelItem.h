#pragma once
// A pooled scenery piece of a world, placed by rooms through its hash.

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/Game/Scripts/LevelSystem/LevelEnums.h"
#include "game/Modules/PoolManager/Pool.h"

namespace Vornay {

struct LevelItem {
    engine::Ref<engine::GameObject> templateObject;
    int hash = 0;
    LevelItemType type = LevelItemType::Obstacle;

    // Builds the pool (named after the template, empty, growing, not registered).
    void OnWorldLoaded();
    // Clears and drops the pool.
    void OnWorldUnloaded();
    [[nodiscard]] Pool* GetPool() const { return pool.get(); }

    template <class V>
    void Fields(V& v) {
        v("template", templateObject);
        v("hash", hash);
        v("type", type);
    }

private:
    std::shared_ptr<Pool> pool;
};

}  // namespace Vornay
