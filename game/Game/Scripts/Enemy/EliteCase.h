#pragma once
// The mesh pairs an enemy swaps between its regular and its elite look.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Vornay {

class EliteCase {
public:
    struct MeshPair {
        engine::Ref<engine::SkinnedMeshRenderer> renderer;
        engine::Mesh* simpleMesh = nullptr;
        engine::Mesh* eliteMesh = nullptr;

        template <class V>
        void Fields(V& v) {
            v("renderer", renderer);
            v("simpleMesh", simpleMesh);
            v("eliteMesh", eliteMesh);
        }
    };

    struct SimpleMeshPair {
        engine::Ref<engine::MeshFilter> filter;
        engine::Mesh* simpleMesh = nullptr;
        engine::Mesh* eliteMesh = nullptr;

        template <class V>
        void Fields(V& v) {
            v("filter", filter);
            v("simpleMesh", simpleMesh);
            v("eliteMesh", eliteMesh);
        }
    };

    std::vector<MeshPair> pairs;
    std::vector<SimpleMeshPair> simplePairs;

    // Drops incomplete pairs (one log line each), so the swaps never touch a missing mesh.
    void Validate();
    void SetElite();
    void SetRegular();

    template <class V>
    void Fields(V& v) {
        v("pairs", pairs);
        v("simplePairs", simplePairs);
    }
};

}  // namespace Vornay
