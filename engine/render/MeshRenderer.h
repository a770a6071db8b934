#pragma once
// Draws the mesh of the MeshFilter on its object with its materials.

#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

class MeshRenderer : public Renderer {
public:
    // The mesh drawn: the shared mesh of the object's MeshFilter, or null.
    [[nodiscard]] Mesh* drawnMesh() const;

protected:
    bool LocalBounds(Bounds& local, Matrix4x4& toWorld) const override;
};

}  // namespace engine
