#pragma once
// Voxelises the geometry of one grid tile with Recast and turns it into a Detour tile.

#include <vector>

#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshCarve.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshGrid.h"
#include "engine/navigation/NavMeshTile.h"

namespace engine {

class NavMeshTileBuilder {
public:
    // Carves block every floor from agentHeight below their bottom to their top.
    static NavMeshTile Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings,
                             const NavMeshGrid& grid, int tx, int tz, const std::vector<NavMeshCarve>& carves);
};

}  // namespace engine
