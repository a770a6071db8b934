#pragma once
// The agent and voxel parameters a navigation mesh is built for.

#include "engine/math/Mathf.h"

namespace engine {

struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    // The highest step the agent walks up.
    float agentClimb = 0.4f;
    // Steepest walkable slope in degrees.
    float agentSlope = 45.0f;
    // Horizontal voxel edge; voxels are half as tall. Smaller is finer and slower.
    float voxelSize = 0.5f / 3.0f;
    // Tile edge in voxels: carving and rebuilds redo whole tiles, async builds go tile by tile.
    int tileSize = 64;
    // Islands smaller than this (square metres) are dropped.
    float minRegionArea = 2.0f;

    template <class V>
    void Fields(V& v) {
        v("agentRadius", agentRadius);
        v("agentHeight", agentHeight);
        v("agentClimb", agentClimb);
        v("agentSlope", agentSlope);
        v("voxelSize", voxelSize);
        v("tileSize", tileSize);
        v("minRegionArea", minRegionArea);
    }
};

}  // namespace engine
