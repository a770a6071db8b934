#pragma once
// A chest template by chest type; its pool is registered with the pool manager.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/Game/Scripts/LevelSystem/LevelEnums.h"
#include "game/Modules/PoolManager/Pool.h"

namespace Vornay {

struct ChestData {
    engine::Ref<engine::GameObject> templateObject;
    LevelChestType type = LevelChestType::Standart;

    void Initialise();
    [[nodiscard]] Pool* GetPool() const { return pool; }

    template <class V>
    void Fields(V& v) {
        v("template", templateObject);
        v("type", type);
    }

private:
    Pool* pool = nullptr;
};

}  // namespace Vornay
