/*
 * Stores the bones of a skinned mesh and supplies the box that Renderer uses for bounds and
 * visibility. Bone poses do not enter into that box.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/assets/Registration.h"
#include "engine/core/Transform.h"

namespace engine {

ENGINE_COMPONENT(SkinnedMeshRenderer);

std::vector<Transform*> SkinnedMeshRenderer::bones() const {
    std::vector<Transform*> out;
    out.reserve(bones_.size());
    for (const auto& b : bones_) out.push_back(b.Get());
    return out;
}

void SkinnedMeshRenderer::SetBones(const std::vector<Transform*>& bones) { bones_.assign(bones.begin(), bones.end()); }

bool SkinnedMeshRenderer::LocalBounds(Bounds& local, Matrix4x4& toWorld) const {
    const Transform* root = rootBone_.Get();
    // Zero extents mean that no box was set.
    const bool authored = localBounds_.extents != Vector3::zero;
    if (authored) {
        local = localBounds_;
        toWorld = (root ? root : transform())->localToWorldMatrix();
        return true;
    }
    const Mesh* mesh = sharedMesh_.Get();
    // Without an authored box, a missing or empty mesh leaves nothing to bound.
    if (!mesh || mesh->vertexCount() == 0) return false;
    local = mesh->bounds();
    // The mesh's own box is placed by this object's transform, even when a root bone is set.
    toWorld = transform()->localToWorldMatrix();
    return true;
}

}  // namespace engine
