#pragma once
// A mesh deformed by bones. Bones are data here: the mesh is placed by its root bone (or its own
// transform) inside `localBounds` when those are set, else the mesh's bounds.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
public:
    [[nodiscard]] Mesh* sharedMesh() const { return sharedMesh_.Get(); }
    void SetSharedMesh(Mesh* mesh) { sharedMesh_ = mesh; }
    [[nodiscard]] Transform* rootBone() const { return rootBone_.Get(); }
    void SetRootBone(Transform* bone) { rootBone_ = bone; }
    [[nodiscard]] std::vector<Transform*> bones() const;
    void SetBones(const std::vector<Transform*>& bones);
    [[nodiscard]] const Bounds& localBounds() const { return localBounds_; }
    void SetLocalBounds(const Bounds& bounds) { localBounds_ = bounds; }
    [[nodiscard]] bool updateWhenOffscreen() const { return updateWhenOffscreen_; }
    void SetUpdateWhenOffscreen(bool value) { updateWhenOffscreen_ = value; }

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v("sharedMesh", sharedMesh_);
        v("rootBone", rootBone_);
        v("bones", bones_);
        v("localBounds", localBounds_);
        v("updateWhenOffscreen", updateWhenOffscreen_);
    }

protected:
    bool LocalBounds(Bounds& local, Matrix4x4& toWorld) const override;

private:
    Ref<Mesh> sharedMesh_;
    Ref<Transform> rootBone_;
    std::vector<Ref<Transform>> bones_;
    Bounds localBounds_;
    bool updateWhenOffscreen_ = false;
};

}  // namespace engine
