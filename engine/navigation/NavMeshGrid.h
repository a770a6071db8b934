#pragma once
// The square tiles a navigation mesh is cut into, laid over the XZ plane from a corner.

#include "engine/math/Bounds.h"
#include "engine/navigation/NavMeshBuildSettings.h"

namespace engine {

struct NavMeshGrid {
    Vector3 origin;         // min corner; y is the bottom of the voxel column
    float top = 0.0f;       // highest geometry
    float tileWorldSize = 1.0f;
    int tilesX = 0;
    int tilesZ = 0;

    [[nodiscard]] static NavMeshGrid Covering(const Bounds& bounds, const NavMeshBuildSettings& settings);

    [[nodiscard]] int tileCount() const { return tilesX * tilesZ; }
    [[nodiscard]] float minX(int tx) const { return origin.x + static_cast<float>(tx) * tileWorldSize; }
    [[nodiscard]] float minZ(int tz) const { return origin.z + static_cast<float>(tz) * tileWorldSize; }
    // Tiles whose area, widened by `margin`, touches [minX, maxX] x [minZ, maxZ]; false when none.
    bool TilesTouching(float minX, float minZ, float maxX, float maxZ, float margin, int& x0, int& z0, int& x1,
                       int& z1) const;
};

}  // namespace engine
