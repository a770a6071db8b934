#pragma once
// Stand-in until the enemies land: the enemy kinds' entries.

#include <vector>

#include "engine/assets/Asset.h"
#include "game/Game/Scripts/Enemy/EnemyData.h"

namespace Vornay {

class EnemiesDatabase : public engine::Asset {
public:
    std::vector<EnemyData> enemies;

    [[nodiscard]] const EnemyData* GetEnemyData(EnemyType type) const {
        for (const EnemyData& data : enemies) {
            if (data.enemyType == type) return &data;
        }
        return enemies.empty() ? nullptr : &enemies.front();
    }
};

}  // namespace Vornay
