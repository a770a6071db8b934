#pragma once
// The navigation world: the meshes agents walk on, the agents and obstacles, and the builds in
// flight. Builds progress at frame begin (so they finish on a later frame than they were asked
// for); carving and agent movement run after Update, with the frame's scaled delta.

#include <memory>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshCarve.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshGrid.h"
#include "engine/navigation/NavMeshTile.h"

class dtObstacleAvoidanceQuery;

namespace engine {

class NavMeshAgent;
class NavMeshData;
class NavMeshObstacle;
class Object;

class NavigationSystem final : public EngineSystem {
public:
    static NavigationSystem& Get();

    void OnFrameBegin() override;
    void OnPostUpdate() override;
    void OnReset() override;

    // Meshes in the world. An id stays unique for the run; 0 is never used.
    int AddData(NavMeshData* data, Object* owner);
    void RemoveInstance(int instanceId);
    [[nodiscard]] bool IsInstanceValid(int instanceId) const;
    [[nodiscard]] Object* InstanceOwner(int instanceId) const;
    // The data is going away: its instances and builds go with it.
    void ForgetData(NavMeshData* data);
    [[nodiscard]] std::vector<NavMeshData*> Meshes() const;
    // Changes whenever a mesh is added, removed or rebuilt.
    [[nodiscard]] long long worldStamp() const { return stamp_; }

    // Nearest mesh point over every mesh in the world; null when none lies in the box.
    NavMeshData* Project(const Vector3& point, const Vector3& halfExtents, int areaMask, Vector3& nearest,
                         std::uint32_t& polyRef) const;

    // Builds. A build started on data that has one running supersedes it: the older operation
    // completes together with the newer build.
    struct Prepared {
        NavMeshBuildSettings settings;
        NavMeshGeometry geometry;
        NavMeshGrid grid;
    };
    void BuildNow(NavMeshData& data, Prepared prepared);
    std::shared_ptr<AsyncOperation> StartBuild(NavMeshData& data, Prepared prepared);
    // The running build on the data stops unapplied; its operation completes on the next frame.
    void CancelBuild(NavMeshData& data);

    // The volumes carving obstacles cut out now.
    [[nodiscard]] std::vector<NavMeshCarve> Carves() const;

    void AddAgent(NavMeshAgent* agent);
    void RemoveAgent(NavMeshAgent* agent);
    void AddObstacle(NavMeshObstacle* obstacle);
    void RemoveObstacle(NavMeshObstacle* obstacle);
    // An obstacle's carve changed over this XZ rectangle (x, z as the rect's x, y).
    void CarveChanged(const Rect& area);

    // How far from a point agents, destinations and path ends look for the mesh.
    static constexpr Vector3 kProjectHalfExtents{2.0f, 2.0f, 2.0f};

private:
    NavigationSystem();
    struct Instance {
        int id = 0;
        NavMeshData* data = nullptr;
        Ref<Object> owner;
        int seenVersion = 0;
    };
    struct BuildJob;

    void FinishBuild(BuildJob& job);
    void NoteMeshChanges();
    void UnbindAgentsOn(const NavMeshData* data);
    void ApplyCarveChanges();
    void StepAgents(float dt);

    std::vector<Instance> instances_;
    int nextInstanceId_ = 1;
    long long stamp_ = 0;
    std::vector<std::unique_ptr<BuildJob>> jobs_;
    std::vector<std::shared_ptr<AsyncOperation>> toComplete_;  // on the next frame begin
    std::vector<NavMeshAgent*> agents_;
    std::vector<NavMeshObstacle*> obstacles_;
    std::vector<Rect> dirty_;
    std::unique_ptr<dtObstacleAvoidanceQuery, void (*)(dtObstacleAvoidanceQuery*)> avoidance_;
};

}  // namespace engine
