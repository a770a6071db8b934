#pragma once
// Builds a graphic's mesh: vertices and triangles, filled by OnPopulateMesh.

#include <array>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/ui/UIVertex.h"

namespace engine {

class VertexHelper {
public:
    void Clear() {
        vertices_.clear();
        indices_.clear();
    }
    [[nodiscard]] int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    [[nodiscard]] int currentIndexCount() const { return static_cast<int>(indices_.size()); }

    void AddVert(const Vector3& position, const Color32& color, const Vector4& uv0);
    void AddVert(const Vector3& position, const Color32& color, const Vector2& uv0) {
        AddVert(position, color, Vector4(uv0.x, uv0.y, 0.0f, 0.0f));
    }
    void AddVert(const UIVertex& vertex) { vertices_.push_back(vertex); }
    // Indices into the vertices added so far; out-of-range indices are an error (std::out_of_range).
    void AddTriangle(int idx0, int idx1, int idx2);
    // Four corners in order, as two triangles (0, 1, 2) and (2, 3, 0).
    void AddUIVertexQuad(const std::array<UIVertex, 4>& quad);

    void PopulateUIVertex(UIVertex& vertex, int index) const { vertex = vertices_.at(static_cast<std::size_t>(index)); }
    void SetUIVertex(const UIVertex& vertex, int index) { vertices_.at(static_cast<std::size_t>(index)) = vertex; }

    [[nodiscard]] const std::vector<UIVertex>& vertices() const { return vertices_; }
    [[nodiscard]] const std::vector<int>& indices() const { return indices_; }

private:
    std::vector<UIVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
