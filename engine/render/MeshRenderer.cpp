/*
 * Finds the mesh through the object's MeshFilter on each call and reports its bounds with the
 * object's matrix.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/assets/Registration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"

namespace engine {

ENGINE_COMPONENT(MeshRenderer);

Mesh* MeshRenderer::drawnMesh() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    // Reads sharedMesh() because mesh() would make a copy merely by drawing.
    return filter ? filter->sharedMesh() : nullptr;
}

bool MeshRenderer::LocalBounds(Bounds& local, Matrix4x4& toWorld) const {
    const Mesh* mesh = drawnMesh();
    if (!mesh || mesh->vertexCount() == 0) return false;
    local = mesh->bounds();
    toWorld = transform()->localToWorldMatrix();
    return true;
}

}  // namespace engine
