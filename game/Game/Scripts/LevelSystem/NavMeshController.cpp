/*
 * Builds the navigation mesh asynchronously and tells waiting code when it is ready. A request
 * leads to StartBuild, whose tween case polls the operation; on completion OnRecalculationFinished
 * marks the mesh ready, tells the agents, fires the event and runs the queued callbacks, in that
 * order. All state is static and shared by every caller. Initialise must supply the surface before
 * a request can build anything, and Reset returns to the not-ready state.
 */
#include "game/Game/Scripts/LevelSystem/NavMeshController.h"

#include <limits>

#include "engine/core/Engine.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "game/Game/Scripts/LevelSystem/NavMeshSurfaceTweenCase.h"
#include "game/Game/Scripts/LevelSystem/PhysicsHelper.h"
#include "game/Modules/Tween/TweenExtensions.h"

namespace Vornay {

// Registered during static initialisation, so an engine reset also clears these statics.
const bool NavMeshController::resetHookRegistered = [] {
    engine::Engine::onReset().Add([] { NavMeshController::ResetAll(); });
    return true;
}();

void NavMeshController::Initialise(engine::GameObject* parentObject, engine::NavMeshData* data) {
    // Must come before the mask below, which shifts by LAYER_GROUND: a layer index of 8 would give
    // mask 256.
    PhysicsHelper::Init();
    navMeshData = data;
    engine::NavMeshSurface* surface = parentObject->AddComponent<engine::NavMeshSurface>();
    // Disabled during setup, so it is enabled only once its settings and data are in place.
    surface->SetEnabled(false);
    surface->agentTypeID = 0;
    surface->collectObjects = engine::CollectObjects::Children;
    surface->defaultArea = 0;
    surface->layerMask = engine::LayerMask(1u << PhysicsHelper::LAYER_GROUND);
    surface->useGeometry = engine::NavMeshCollectGeometry::PhysicsColliders;
    surface->overrideVoxelSize = true;
    surface->voxelSize = VOXEL_SIZE;
    surface->minRegionArea = MIN_REGION_AREA;
    surface->buildHeightMesh = false;
    surface->SetNavMeshData(data);
    surface->SetEnabled(true);
    navMeshSurface = surface;
    navMeshAgents.clear();
    navMeshAgentsCount = 0;
}

void NavMeshController::RecalculateNavMesh(SimpleCallback simpleCallback) {
    // Queued before the check, so a request made during a build shares that build's end instead of
    // starting another.
    if (simpleCallback) pendingCallbacks.push_back(std::move(simpleCallback));
    if (navMeshRecalculating) return;
    StartBuild();
}

void NavMeshController::StartBuild() {
    engine::NavMeshSurface* surface = navMeshSurface.Get();
    if (!surface) {
        // Without a surface the wait ends at once, so queued callbacks still run.
        OnRecalculationFinished();
        return;
    }
    navMeshRecalculating = true;
    auto operation = surface->UpdateNavMesh(navMeshData ? navMeshData : surface->navMeshData());
    auto tweenCase = std::make_shared<NavMeshSurfaceTweenCase>(operation);
    // Time must not end this tween; the finished operation does.
    tweenCase->SetDuration(std::numeric_limits<float>::max());
    tweenCase->OnComplete([] { OnRecalculationFinished(); });
    tweenCase->StartTween();
    navMeshTweenCase = tweenCase;
}

void NavMeshController::OnRecalculationFinished() {
    isNavMeshCalculated = true;
    // Agents subscribed while being told wait for the next build.
    std::vector<Waiter> told(navMeshAgents.begin(), navMeshAgents.begin() + navMeshAgentsCount);
    // Looping over a copy stays valid if an agent changes the waiting list.
    for (const Waiter& waiter : told) {
        if (INavMeshAgent* agent = waiter.Get()) agent->OnNavMeshUpdated();
    }
    navMeshTweenCase = nullptr;
    navMeshRecalculating = false;
    onNavMeshRecalculated.Invoke();
    std::vector<SimpleCallback> callbacks;
    // Swapped out with the running flag already cleared, so a callback can start another build and
    // queue for it without disturbing this loop.
    callbacks.swap(pendingCallbacks);
    for (const SimpleCallback& callback : callbacks) callback();
}

void NavMeshController::InvokeOrSubscribe(INavMeshAgent* agent) {
    if (!agent) return;
    // Stays set during later rebuilds, until a reset clears it.
    if (isNavMeshCalculated) {
        agent->OnNavMeshUpdated();
        return;
    }
    Waiter waiter;
    waiter.component = agent;
    // Plain objects that are not engine objects cannot be held by handle; the caller keeps them.
    if (!waiter.component) return;
    navMeshAgents.push_back(std::move(waiter));
    ++navMeshAgentsCount;
}

void NavMeshController::InvokeOrSubscribe(std::shared_ptr<INavMeshAgent> agent) {
    if (!agent) return;
    if (isNavMeshCalculated) {
        agent->OnNavMeshUpdated();
        return;
    }
    Waiter waiter;
    waiter.owned = std::move(agent);
    navMeshAgents.push_back(std::move(waiter));
    ++navMeshAgentsCount;
}

void NavMeshController::ForceActivation() {
    if (isNavMeshCalculated) return;
    // Killed first, so the polling tween does not report the same build again.
    TweenExtensions::KillActive(navMeshTweenCase);
    OnRecalculationFinished();
}

void NavMeshController::ClearAgents() {
    navMeshAgents.clear();
    navMeshAgentsCount = 0;
}

void NavMeshController::Reset() {
    if (navMeshTweenCase) {
        navMeshTweenCase->Kill();
        navMeshTweenCase = nullptr;
        engine::NavMeshData* data = navMeshData;
        if (!data && navMeshSurface) data = navMeshSurface->navMeshData();
        // The tween only polls the build, so the build itself is cancelled separately.
        if (data) engine::NavMeshBuilder::Cancel(*data);
    }
    isNavMeshCalculated = false;
    navMeshRecalculating = false;
    pendingCallbacks.clear();
    ClearAgents();
}

void NavMeshController::ResetAll() {
    navMeshTweenCase = nullptr;
    navMeshSurface = nullptr;
    navMeshData = nullptr;
    isNavMeshCalculated = false;
    navMeshRecalculating = false;
    pendingCallbacks.clear();
    onNavMeshRecalculated.Clear();
    ClearAgents();
}

}  // namespace Vornay
