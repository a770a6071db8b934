#pragma once
// A navigation mesh placed in the world, as NavMesh::AddNavMeshData returns it.

namespace engine {

class Object;

struct NavMeshDataInstance {
    int id = 0;

    // False once removed.
    [[nodiscard]] bool valid() const;
    [[nodiscard]] Object* owner() const;
    void Remove();
};

}  // namespace engine
