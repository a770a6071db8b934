#pragma once
// One piece of walkable or blocking geometry handed to the navigation builder.

#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshBuildSourceShape.h"

namespace engine {

struct NavMeshBuildSource {
    NavMeshBuildSourceShape shape = NavMeshBuildSourceShape::Box;
    // Local to world.
    Matrix4x4 transform = Matrix4x4::identity;
    // Box: edge lengths along the local axes, centred on the local origin.
    Vector3 size = Vector3::one;
    // Mesh: local vertices and index triples, wound clockwise seen from the front as the
    // engine's meshes are.
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    // Navigation area of the walkable faces (0 walkable, 1 not walkable).
    int area = 0;

    static NavMeshBuildSource Box(const Matrix4x4& transform, const Vector3& size, int area = 0) {
        NavMeshBuildSource s;
        s.shape = NavMeshBuildSourceShape::Box;
        s.transform = transform;
        s.size = size;
        s.area = area;
        return s;
    }
    static NavMeshBuildSource Mesh(const Matrix4x4& transform, std::vector<Vector3> vertices, std::vector<int> indices,
                                   int area = 0) {
        NavMeshBuildSource s;
        s.shape = NavMeshBuildSourceShape::Mesh;
        s.transform = transform;
        s.vertices = std::move(vertices);
        s.indices = std::move(indices);
        s.area = area;
        return s;
    }
};

}  // namespace engine
