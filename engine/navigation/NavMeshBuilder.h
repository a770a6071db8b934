#pragma once
// Builds navigation data from geometry sources, at once or over the following frames.

#include <memory>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/math/Bounds.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshBuildSource.h"

namespace engine {

class NavMeshData;

class NavMeshBuilder {
public:
    // `bounds` of zero size means "around all the sources"; otherwise only that area is built.
    // Carving obstacles in the world are cut out of the result.
    static std::unique_ptr<NavMeshData> BuildNavMeshData(const NavMeshBuildSettings& settings,
                                                         const std::vector<NavMeshBuildSource>& sources,
                                                         const Bounds& bounds = {});
    static void UpdateNavMeshData(NavMeshData& data, const NavMeshBuildSettings& settings,
                                  const std::vector<NavMeshBuildSource>& sources, const Bounds& bounds = {});
    // The sources are taken now; the mesh is replaced when the operation is done, on a later
    // frame. A newer update of the same data supersedes this one (both complete together).
    static std::shared_ptr<AsyncOperation> UpdateNavMeshDataAsync(NavMeshData& data,
                                                                  const NavMeshBuildSettings& settings,
                                                                  const std::vector<NavMeshBuildSource>& sources,
                                                                  const Bounds& bounds = {});
    // Stops the running update of the data without applying it; its operation completes on the
    // next frame.
    static void Cancel(NavMeshData& data);
};

}  // namespace engine
