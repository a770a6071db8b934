#pragma once
// Placeholder of the drop service: nothing drops until the level code lands.

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/Game/Scripts/DropAndChests/DropData.h"

namespace Vornay {

class Drop {
public:
    static engine::GameObject* DropItem(const DropData& dropData, const engine::Vector3& spawnPosition,
                                        const engine::Vector3& rotation, DropFallingStyle fallingStyle,
                                        float availableToPickDelay, float autoPickDelay = -1.0f, bool rewarded = false) {
        return nullptr;
    }
};

}  // namespace Vornay
