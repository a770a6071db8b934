#pragma once
// The room's walkable surface, rebuilt at run time from the "Ground" colliders under the level
// root. Agents that ask before it is ready are told, in the order they asked, when the build ends.

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshSurface.h"
#include "game/Game/Scripts/LevelSystem/INavMeshAgent.h"
#include "game/Modules/Tween/TweenCase.h"
#include "game/Scripts/Utils/SimpleCallback.h"

namespace Vornay {

class NavMeshController {
public:
    static constexpr float VOXEL_SIZE = 0.2f;
    static constexpr float MIN_REGION_AREA = 2.0f;

    static void Initialise(engine::GameObject* parentObject, engine::NavMeshData* navMeshData);
    // Starts a build unless one runs; the callback runs once the build (new or running) has ended,
    // after the agents were told.
    static void RecalculateNavMesh(SimpleCallback simpleCallback = nullptr);
    static void OnRecalculationFinished();
    // Tells the agent now when the mesh is ready, else when the build ends.
    // Components are held by handle, so an agent destroyed while waiting is skipped.
    static void InvokeOrSubscribe(INavMeshAgent* agent);
    // A plain waiter (a NavMeshCallback), kept alive until it is told.
    static void InvokeOrSubscribe(std::shared_ptr<INavMeshAgent> agent);
    // Ends a running build now, as if it had finished.
    static void ForceActivation();
    static void ClearAgents();
    // Stops a running build and forgets the mesh state and the agents; nothing of the stopped build
    // is reported later.
    static void Reset();

    [[nodiscard]] static engine::NavMeshSurface* NavMeshSurface() { return navMeshSurface.Get(); }
    [[nodiscard]] static bool IsNavMeshCalculated() { return isNavMeshCalculated; }
    [[nodiscard]] static bool IsRecalculating() { return navMeshRecalculating; }
    [[nodiscard]] static int AgentsCount() { return navMeshAgentsCount; }
    static SimpleEvent& OnNavMeshRecalculated() { return onNavMeshRecalculated; }

    // Forgets everything (the world was reset).
    static void ResetAll();

private:
    static void StartBuild();

    struct Waiter {
        engine::Ref<INavMeshAgent> component;
        std::shared_ptr<INavMeshAgent> owned;
        [[nodiscard]] INavMeshAgent* Get() const { return owned ? owned.get() : component.Get(); }
    };

    static inline std::vector<Waiter> navMeshAgents;
    static inline int navMeshAgentsCount = 0;
    static inline engine::Ref<engine::NavMeshSurface> navMeshSurface;
    static inline engine::NavMeshData* navMeshData = nullptr;
    static inline bool isNavMeshCalculated = false;
    static inline SimpleEvent onNavMeshRecalculated;
    static inline std::shared_ptr<TweenCase> navMeshTweenCase;
    static inline bool navMeshRecalculating = false;
    // Callbacks waiting for the running build.
    static inline std::vector<SimpleCallback> pendingCallbacks;
    static const bool resetHookRegistered;
};

}  // namespace Vornay
