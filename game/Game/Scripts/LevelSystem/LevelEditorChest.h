#pragma once
// Marks a placed chest and its type in the authoring tool; nothing at run time.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/Game/Scripts/LevelSystem/LevelEnums.h"

namespace Vornay {

class LevelEditorChest : public engine::Behaviour {
public:
    LevelChestType type = LevelChestType::Standart;

    template <class V>
    void Fields(V& v) {
        v("type", type);
    }
};

}  // namespace Vornay
