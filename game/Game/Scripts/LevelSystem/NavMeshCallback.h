#pragma once
// A one-off navigation-mesh waiter that runs a callback.

#include <utility>

#include "game/Game/Scripts/LevelSystem/INavMeshAgent.h"
#include "game/Scripts/Utils/SimpleCallback.h"

namespace Vornay {

class NavMeshCallback : public INavMeshAgent {
public:
    explicit NavMeshCallback(SimpleCallback callback) : onNavMeshInitialised(std::move(callback)) {}
    void OnNavMeshUpdated() override {
        if (onNavMeshInitialised) onNavMeshInitialised();
    }

private:
    SimpleCallback onNavMeshInitialised;
};

}  // namespace Vornay
