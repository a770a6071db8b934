#pragma once
// Builds a navigation mesh from the colliders it collects (by layer, under its object or in the
// whole scene) and puts it into the world while enabled.

#include <memory>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/CollectObjects.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshBuildSource.h"
#include "engine/navigation/NavMeshCollectGeometry.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshDataInstance.h"

namespace engine {

class NavMeshSurface : public Behaviour {
public:
    ~NavMeshSurface() override;

    // Builds now into its data (made on first use, kept for the run) and shows the result.
    void BuildNavMesh();
    // Collects the sources now and rebuilds `data` over the following frames; the operation is
    // done on a later frame, once the new mesh is in place. Null (with an error) without data.
    std::shared_ptr<AsyncOperation> UpdateNavMesh(NavMeshData* data);
    // Puts its data into the world, or takes it out.
    void AddData();
    void RemoveData();

    [[nodiscard]] NavMeshData* navMeshData() const { return navMeshData_; }
    void SetNavMeshData(NavMeshData* data);

    // The project settings with this surface's overrides.
    [[nodiscard]] NavMeshBuildSettings GetBuildSettings() const;
    [[nodiscard]] std::vector<NavMeshBuildSource> CollectSources() const;

    int agentTypeID = 0;
    CollectObjects collectObjects = CollectObjects::All;
    // The volume collected in CollectObjects::Volume, in the object's local space.
    Vector3 size{10.0f, 10.0f, 10.0f};
    Vector3 center{0.0f, 2.0f, 0.0f};
    LayerMask layerMask{~0u};
    NavMeshCollectGeometry useGeometry = NavMeshCollectGeometry::PhysicsColliders;
    int defaultArea = 0;
    // Objects carrying an agent or an obstacle are left out of the geometry.
    bool ignoreNavMeshAgent = true;
    bool ignoreNavMeshObstacle = true;
    bool overrideVoxelSize = false;
    float voxelSize = 0.5f / 3.0f;
    float minRegionArea = 2.0f;
    // Kept for content; the mesh always carries exact heights.
    bool buildHeightMesh = false;

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("agentTypeID", agentTypeID);
        v("collectObjects", collectObjects);
        v("size", size);
        v("center", center);
        v("layerMask", layerMask);
        v("useGeometry", useGeometry);
        v("defaultArea", defaultArea);
        v("ignoreNavMeshAgent", ignoreNavMeshAgent);
        v("ignoreNavMeshObstacle", ignoreNavMeshObstacle);
        v("overrideVoxelSize", overrideVoxelSize);
        v("voxelSize", voxelSize);
        v("minRegionArea", minRegionArea);
        v("buildHeightMesh", buildHeightMesh);
        v("navMeshData", navMeshData_);
    }

private:
    [[nodiscard]] Bounds VolumeBounds() const;

    NavMeshData* navMeshData_ = nullptr;
    NavMeshDataInstance instance_;
};

}  // namespace engine
