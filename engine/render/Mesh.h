#pragma once
// Triangle geometry: vertices with optional normals, texture coordinates and colours, and the
// triangle list indexing them. Made at run time (generated rings, beams) or loaded as an asset
// ({"$type": "Mesh", "vertices": [[x, y, z], ...], "triangles": [0, 1, 2, ...]}).
// Setting triangles recalculates the bounds; setting vertices does not.
// Inconsistent data is refused with the engine's error line and changes nothing.

#include <cstdint>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Mesh : public Asset {
public:
    Mesh() = default;

    // Owned by the run-time assets.
    static Mesh* Create();
    // A copy of every array and the bounds, named like the source.
    static Mesh* Create(const Mesh& source);

    [[nodiscard]] const std::vector<Vector3>& vertices() const { return vertices_; }
    void SetVertices(std::vector<Vector3> vertices);
    [[nodiscard]] int vertexCount() const { return static_cast<int>(vertices_.size()); }
    [[nodiscard]] const std::vector<int>& triangles() const { return triangles_; }
    void SetTriangles(std::vector<int> triangles);
    // Empty, or one per vertex.
    [[nodiscard]] const std::vector<Vector3>& normals() const { return normals_; }
    void SetNormals(std::vector<Vector3> normals);
    [[nodiscard]] const std::vector<Vector2>& uv() const { return uv_; }
    void SetUVs(std::vector<Vector2> uv);
    [[nodiscard]] const std::vector<Color>& colors() const { return colors_; }
    void SetColors(std::vector<Color> colors);

    [[nodiscard]] const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& bounds) { bounds_ = bounds; }
    void RecalculateBounds();
    // Area-weighted vertex normals from the triangles.
    void RecalculateNormals();
    // Removes every vertex array and the triangles.
    void Clear();

    // Grows on every change, so the front end knows to rebuild its buffers.
    [[nodiscard]] std::uint32_t version() const { return version_; }

    template <class V>
    void Fields(V& v) {
        v("vertices", vertices_);
        v("triangles", triangles_);
        v("normals", normals_);
        v("uv", uv_);
        v("colors", colors_);
    }
    void OnLoaded() override;

private:
    [[nodiscard]] bool MatchesVertexCount(std::size_t count, const char* what) const;

    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    Bounds bounds_;
    std::uint32_t version_ = 0;
};

}  // namespace engine
