#include "engine/navigation/NavMeshGrid.h"

#include "engine/math/Mathf.h"

namespace engine {

NavMeshGrid NavMeshGrid::Covering(const Bounds& bounds, const NavMeshBuildSettings& settings) {
    NavMeshGrid g;
    g.origin = bounds.min();
    // Recast rounds floor heights up to whole voxels above the origin: with the origin a hair over
    // a voxel boundary below the lowest geometry, floors at whole voxel heights (y = 0 among
    // them) come out where they are rather than a voxel higher.
    const float voxelHeight = settings.voxelSize * 0.5f;
    g.origin.y = voxelHeight * (Mathf::Floor(g.origin.y / voxelHeight) - 1.0f + 1e-3f);
    g.top = bounds.max().y;
    g.tileWorldSize = static_cast<float>(Mathf::Max(settings.tileSize, 8)) * settings.voxelSize;
    const Vector3 size = bounds.size();
    g.tilesX = Mathf::Max(1, Mathf::CeilToInt(size.x / g.tileWorldSize));
    g.tilesZ = Mathf::Max(1, Mathf::CeilToInt(size.z / g.tileWorldSize));
    return g;
}

bool NavMeshGrid::TilesTouching(float loX, float loZ, float hiX, float hiZ, float margin, int& x0, int& z0, int& x1,
                                int& z1) const {
    x0 = Mathf::Max(0, Mathf::FloorToInt((loX - margin - origin.x) / tileWorldSize));
    z0 = Mathf::Max(0, Mathf::FloorToInt((loZ - margin - origin.z) / tileWorldSize));
    x1 = Mathf::Min(tilesX - 1, Mathf::FloorToInt((hiX + margin - origin.x) / tileWorldSize));
    z1 = Mathf::Min(tilesZ - 1, Mathf::FloorToInt((hiZ + margin - origin.z) / tileWorldSize));
    return x0 <= x1 && z0 <= z1;
}

}  // namespace engine
