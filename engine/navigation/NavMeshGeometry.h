#pragma once
// The world-space triangles a navigation mesh is voxelised from, with the Recast area of each.

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshBuildSource.h"

namespace engine {

class NavMeshGeometry {
public:
    // Faces steeper than the slope block but are never walked on.
    explicit NavMeshGeometry(float maxSlopeDegrees = 45.0f);

    void Add(const NavMeshBuildSource& source);
    // Three world points, clockwise seen from the side that faces the walker.
    void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, int area);

    [[nodiscard]] bool empty() const { return areas_.empty(); }
    [[nodiscard]] int triangleCount() const { return static_cast<int>(areas_.size()); }
    [[nodiscard]] const Bounds& bounds() const { return bounds_; }
    [[nodiscard]] const std::vector<float>& vertices() const { return vertices_; }
    [[nodiscard]] const std::vector<int>& triangles() const { return triangles_; }
    [[nodiscard]] const std::vector<unsigned char>& areas() const { return areas_; }

    // Indices of the triangles whose footprint touches the rectangle [minX, maxX] x [minZ, maxZ].
    void TrianglesTouching(float minX, float minZ, float maxX, float maxZ, std::vector<int>& out) const;

    // Recast area of walkable faces of navigation area `area`; 0 (blocked) for "not walkable".
    static unsigned char RecastArea(int area);
    // The navigation area bit of a Recast area, as area masks and polygon flags use it.
    static unsigned short AreaFlag(unsigned char recastArea);

private:
    float walkableNormalY_;
    std::vector<float> vertices_;
    std::vector<int> triangles_;
    std::vector<unsigned char> areas_;
    std::vector<float> footprints_;  // minX, minZ, maxX, maxZ per triangle
    Bounds bounds_;
};

}  // namespace engine
