#pragma once
// The room's navigation mesh rebuild (declared here until the levels land).

#include "game/Game/Scripts/LevelSystem/INavMeshAgent.h"

namespace Vornay {

class NavMeshController {
public:
    static void InvokeOrSubscribe(INavMeshAgent* agent) {
        if (agent) agent->OnNavMeshUpdated();
    }
};

}  // namespace Vornay
