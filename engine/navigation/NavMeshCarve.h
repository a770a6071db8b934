#pragma once
// A volume cut out of the navigation mesh: a convex footprint on the XZ plane between two heights.

#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

struct NavMeshCarve {
    std::vector<Vector3> footprint;  // convex, y ignored
    float minY = 0.0f;
    float maxY = 0.0f;

    [[nodiscard]] float minX() const;
    [[nodiscard]] float maxX() const;
    [[nodiscard]] float minZ() const;
    [[nodiscard]] float maxZ() const;
};

}  // namespace engine
