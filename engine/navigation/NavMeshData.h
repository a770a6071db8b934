#pragma once
// A built navigation mesh: the Detour tiles, the geometry they came from (kept so carving can
// redo tiles) and the parameters they were built with. Authored as an empty asset that run-time
// builds fill; it is walked on once added to the navigation world (NavMesh::AddNavMeshData).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshCarve.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshGrid.h"
#include "engine/navigation/NavMeshTile.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

class NavMeshData : public Asset {
public:
    NavMeshData();
    ~NavMeshData() override;

    // True once a build produced at least one walkable polygon.
    [[nodiscard]] bool hasPolygons() const;
    // The bounds of the geometry it was built from.
    [[nodiscard]] Bounds sourceBounds() const { return geometry_.bounds(); }
    // Raised by every change of the mesh (builds, carving), so agents re-map onto it.
    [[nodiscard]] int version() const { return version_; }

    // Builder side: replaces everything at once.
    void Assign(const NavMeshBuildSettings& settings, NavMeshGeometry geometry, const NavMeshGrid& grid,
                std::vector<NavMeshTile> tiles);
    void Clear();
    // Rebuilds the tiles touching any of the XZ rectangles (x, z as the rect's x, y), where
    // carving changed; false when none of its tiles was touched.
    bool RebuildTiles(const std::vector<Rect>& areas, const std::vector<NavMeshCarve>& carves);

    [[nodiscard]] const NavMeshBuildSettings& settings() const { return settings_; }
    [[nodiscard]] const NavMeshGrid& grid() const { return grid_; }
    [[nodiscard]] const NavMeshGeometry& geometry() const { return geometry_; }

    // Detour side, null before the first build.
    [[nodiscard]] dtNavMesh* mesh() const { return mesh_.get(); }
    [[nodiscard]] dtNavMeshQuery* query() const { return query_.get(); }

    // The point of the mesh nearest to `point` within the box of `halfExtents` around it, over
    // polygons whose area bit is in `areaMask`; 0 when there is none.
    std::uint32_t FindNearest(const Vector3& point, const Vector3& halfExtents, int areaMask, Vector3& nearest,
                              float& sqrDistance) const;

    template <class V>
    void Fields(V&) {}

private:
    struct MeshDeleter {
        void operator()(dtNavMesh* mesh) const;
        void operator()(dtNavMeshQuery* query) const;
    };

    NavMeshBuildSettings settings_;
    NavMeshGeometry geometry_;
    NavMeshGrid grid_;
    std::unique_ptr<dtNavMesh, MeshDeleter> mesh_;
    std::unique_ptr<dtNavMeshQuery, MeshDeleter> query_;
    int version_ = 0;
};

}  // namespace engine
