#pragma once
// The loaded room (declared here until the levels land: only what the player's code calls).

#include <vector>

#include "engine/core/FindObjects.h"
#include "game/Game/Scripts/Enemy/BaseEnemyBehavior.h"

namespace Vornay {

class ActiveRoom {
public:
    static std::vector<BaseEnemyBehavior*> GetAliveEnemies() {
        std::vector<BaseEnemyBehavior*> alive;
        for (BaseEnemyBehavior* enemy : engine::FindObjectsOfType<BaseEnemyBehavior>()) {
            if (!enemy->IsDead()) alive.push_back(enemy);
        }
        return alive;
    }
};

}  // namespace Vornay
