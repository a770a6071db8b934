#pragma once
// Placeholder of the level's navigation-mesh rebuild: agents are told at once.

#include "game/Game/Scripts/LevelSystem/INavMeshAgent.h"

namespace Vornay {

class NavMeshController {
public:
    static void InvokeOrSubscribe(INavMeshAgent* agent) {
        if (agent) agent->OnNavMeshUpdated();
    }
    [[nodiscard]] static bool IsNavMeshCalculated() { return true; }
};

}  // namespace Vornay
