/*
 * Swaps an enemy's meshes between two looks, for skinned renderers and plain mesh filters alike.
 * Validate should run before the swaps, because they check that the component is alive but assign
 * the mesh pointer as it is.
 */
#include "game/Game/Scripts/Enemy/EliteCase.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace Vornay {

namespace {
const char* const NOT_CONFIGURED =
    "[Enemy Behavior] Elite enemy case is not properly configured. Please check if all references are assigned on "
    "enemy script field Elite Case.";

// Shared by both pair types; the holder callback tells whether the pair's own component is there.
// A pair lacking its component or either mesh is erased from the list itself.
template <class Pair, class Holder>
void DropIncomplete(std::vector<Pair>& list, Holder holder) {
    std::erase_if(list, [&](const Pair& p) {
        const bool broken = !holder(p) || !p.simpleMesh || !p.eliteMesh;
        if (broken) engine::Debug::LogError(NOT_CONFIGURED);
        return broken;
    });
}
}  // namespace

void EliteCase::Validate() {
    DropIncomplete(pairs, [](const MeshPair& p) { return p.renderer.Get() != nullptr; });
    DropIncomplete(simplePairs, [](const SimpleMeshPair& p) { return p.filter.Get() != nullptr; });
}

void EliteCase::SetElite() {
    for (auto& p : pairs) {
        if (auto* r = p.renderer.Get()) r->SetSharedMesh(p.eliteMesh);
    }
    for (auto& p : simplePairs) {
        if (auto* f = p.filter.Get()) f->SetMesh(p.eliteMesh);
    }
}

void EliteCase::SetRegular() {
    for (auto& p : pairs) {
        if (auto* r = p.renderer.Get()) r->SetSharedMesh(p.simpleMesh);
    }
    for (auto& p : simplePairs) {
        if (auto* f = p.filter.Get()) f->SetMesh(p.simpleMesh);
    }
}

}  // namespace Vornay
