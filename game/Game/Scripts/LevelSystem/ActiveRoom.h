#pragma once
// Placeholder of the loaded room: its living enemies.

#include <vector>

namespace Vornay {

class BaseEnemyBehavior;

class ActiveRoom {
public:
    static std::vector<BaseEnemyBehavior*> GetAliveEnemies() { return {}; }
};

}  // namespace Vornay
