/*
 * Turns build sources into the geometry and tile grid that the navigation system builds from. The
 * blocking and asynchronous updates share one preparation step, which runs to its end inside the
 * call, so they differ only in whether the result goes to BuildNow or StartBuild. Building new
 * data is a blocking update of an empty object.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavigationSystem.h"

namespace engine {

namespace {

NavigationSystem::Prepared Prepare(const NavMeshBuildSettings& settings, const std::vector<NavMeshBuildSource>& sources,
                                   const Bounds& bounds) {
    // The last member starts as an empty grid, and both early returns below hand it on unchanged.
    NavigationSystem::Prepared p{settings, NavMeshGeometry(settings.agentSlope), {}};
    for (const NavMeshBuildSource& s : sources) p.geometry.Add(s);
    if (p.geometry.empty()) return p;  // an empty grid: the data ends up without polygons
    Bounds area = p.geometry.bounds();
    const Vector3 size = bounds.size();
    // A size of zero on either horizontal axis turns clipping off, and the grid then covers all
    // the geometry.
    if (size.x > 0.0f && size.z > 0.0f) {
        const Vector3 lo = Vector3::Max(area.min(), bounds.min());
        const Vector3 hi = Vector3::Min(area.max(), bounds.max());
        // Bounds that miss the geometry, or only touch its edge, leave the grid empty.
        if (lo.x >= hi.x || lo.z >= hi.z) return p;
        // Only x and z are clipped; the height range stays that of the geometry. Geometry spanning
        // x 0 to 10 with bounds from 4 to 20 gives 4 to 10.
        area.SetMinMax({lo.x, area.min().y, lo.z}, {hi.x, area.max().y, hi.z});
    }
    p.grid = NavMeshGrid::Covering(area, settings);
    return p;
}

}  // namespace

std::unique_ptr<NavMeshData> NavMeshBuilder::BuildNavMeshData(const NavMeshBuildSettings& settings,
                                                              const std::vector<NavMeshBuildSource>& sources,
                                                              const Bounds& bounds) {
    auto data = std::make_unique<NavMeshData>();
    UpdateNavMeshData(*data, settings, sources, bounds);
    return data;
}

void NavMeshBuilder::UpdateNavMeshData(NavMeshData& data, const NavMeshBuildSettings& settings,
                                       const std::vector<NavMeshBuildSource>& sources, const Bounds& bounds) {
    NavigationSystem::Get().BuildNow(data, Prepare(settings, sources, bounds));
}

std::shared_ptr<AsyncOperation> NavMeshBuilder::UpdateNavMeshDataAsync(NavMeshData& data,
                                                                       const NavMeshBuildSettings& settings,
                                                                       const std::vector<NavMeshBuildSource>& sources,
                                                                       const Bounds& bounds) {
    return NavigationSystem::Get().StartBuild(data, Prepare(settings, sources, bounds));
}

void NavMeshBuilder::Cancel(NavMeshData& data) { NavigationSystem::Get().CancelBuild(data); }

}  // namespace engine
