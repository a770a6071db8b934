#pragma once
// Placeholder of the loaded room.

#include <vector>

namespace Vornay {

class BaseEnemyBehavior;
class ExitPointBehaviour;

class ActiveRoom {
public:
    [[nodiscard]] static int CurrentLevelIndex() { return 0; }
    [[nodiscard]] static int CurrentWorldIndex() { return 0; }
    [[nodiscard]] static std::vector<BaseEnemyBehavior*> Enemies() { return {}; }
    [[nodiscard]] static std::vector<ExitPointBehaviour*> ExitPoints() { return {}; }
};

}  // namespace Vornay
