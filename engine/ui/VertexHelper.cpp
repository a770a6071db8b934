/*
 * Appends vertices and index triples to a growing mesh; triangles refer to vertices by position in
 * the list, so vertices have to go in first.
 */
#include "engine/ui/VertexHelper.h"

#include <stdexcept>
#include <string>

namespace engine {

void VertexHelper::AddVert(const Vector3& position, const Color32& color, const Vector4& uv0) {
    UIVertex v;
    v.position = position;
    v.color = color;
    v.uv0 = uv0;
    vertices_.push_back(v);
}

void VertexHelper::AddTriangle(int idx0, int idx1, int idx2) {
    const int n = currentVertCount();
    for (int i : {idx0, idx1, idx2}) {
        if (i < 0 || i >= n) {
            throw std::out_of_range("VertexHelper: triangle index " + std::to_string(i) + " with " +
                                    std::to_string(n) + " vertices");
        }
    }
    // Reached only when all three indices passed, so a throw leaves the index list unchanged.
    indices_.insert(indices_.end(), {idx0, idx1, idx2});
}

void VertexHelper::AddUIVertexQuad(const std::array<UIVertex, 4>& quad) {
    // Read before the corners go in: with 4 vertices present, the indices become 4, 5, 6 and 6, 7,
    // 4.
    const int start = currentVertCount();
    for (const UIVertex& v : quad) vertices_.push_back(v);
    indices_.insert(indices_.end(), {start, start + 1, start + 2, start + 2, start + 3, start});
}

}  // namespace engine
