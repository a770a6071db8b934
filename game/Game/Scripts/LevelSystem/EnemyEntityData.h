/*
 * Carries the placement of one enemy into ActiveRoom::SpawnEnemy, which applies the pose, passes
 * isElite on with the enemy's data and copies the path to its patrol points.
 */
#pragma once
// An enemy placed in a room: its kind, pose, elite flag and patrol path.

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/Game/Scripts/Enemy/EnemyType.h"

namespace Vornay {

struct EnemyEntityData {
    EnemyType enemyType = EnemyType::Pistol;
    engine::Vector3 position;
    engine::Quaternion rotation = engine::Quaternion::identity;
    engine::Vector3 scale{1.0f, 1.0f, 1.0f};
    bool isElite = false;
    // With two or more points the enemy starts midway between the first two, and position is
    // overridden. An empty path is valid.
    std::vector<engine::Vector3> pathPoints;

    EnemyEntityData() = default;
    // The path is taken by value and moved into place, so a temporary is not copied.
    EnemyEntityData(EnemyType type, engine::Vector3 pos, engine::Quaternion rot, engine::Vector3 scl, bool elite,
                    std::vector<engine::Vector3> path)
        : enemyType(type), position(pos), rotation(rot), scale(scl), isElite(elite), pathPoints(std::move(path)) {}

    template <class V>
    void Fields(V& v) {
        v("enemyType", enemyType);
        v("position", position);
        v("rotation", rotation);
        v("scale", scale);
        v("isElite", isElite);
        v("pathPoints", pathPoints);
    }
};

}  // namespace Vornay
