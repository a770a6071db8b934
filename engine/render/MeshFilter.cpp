/*
 * Switches one mesh reference between shared and owned, with a flag recording which it is.
 */
#include "engine/render/MeshFilter.h"

#include "engine/assets/Registration.h"

namespace engine {

ENGINE_COMPONENT(MeshFilter);

void MeshFilter::SetSharedMesh(Mesh* mesh) {
    sharedMesh_ = mesh;
    meshInstanced_ = false;
}

Mesh* MeshFilter::mesh() {
    Mesh* shared = sharedMesh_.Get();
    if (!shared || meshInstanced_) return shared;
    Mesh* copy = Mesh::Create(*shared);
    copy->SetName(shared->name() + " Instance");
    sharedMesh_ = copy;
    // Later calls return this same copy; without the flag each access would clone the mesh again.
    meshInstanced_ = true;
    return copy;
}

void MeshFilter::SetMesh(Mesh* mesh) {
    sharedMesh_ = mesh;
    meshInstanced_ = mesh != nullptr;
}

}  // namespace engine
