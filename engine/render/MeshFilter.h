#pragma once
// Hands a mesh to the MeshRenderer of its object. `mesh` makes this filter's own copy of a shared
// mesh on first access; `sharedMesh` is the mesh as authored.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
public:
    [[nodiscard]] Mesh* sharedMesh() const { return sharedMesh_.Get(); }
    void SetSharedMesh(Mesh* mesh);
    // This filter's own mesh: a copy of the shared one made on first access (null without one).
    Mesh* mesh();
    // Uses the mesh as this filter's own from now on (no copy is made).
    void SetMesh(Mesh* mesh);

    template <class V>
    void Fields(V& v) {
        v("sharedMesh", sharedMesh_);
    }

private:
    Ref<Mesh> sharedMesh_;
    bool meshInstanced_ = false;
};

}  // namespace engine
