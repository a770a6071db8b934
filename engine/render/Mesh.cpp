/*
 * Keeps mesh arrays consistent with each other: indices must point at existing vertices, and each
 * optional array is empty or as long as the vertices. Setters check their input before moving it
 * in, so a refused call leaves the mesh as it was. Vertices therefore go in before the triangles
 * that use them. Loaded data bypasses the setters and is checked in OnLoaded instead.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <string>

#include "engine/assets/ContentError.h"
#include "engine/assets/Registration.h"
#include "engine/core/Debug.h"
#include "engine/render/RuntimeAssets.h"

namespace engine {

ENGINE_ASSET(Mesh);

Mesh* Mesh::Create() { return RuntimeAssets::Track(new Mesh()); }

// The version is not copied; the new mesh counts its own changes from zero.
Mesh* Mesh::Create(const Mesh& source) {
    Mesh* m = Create();
    m->SetName(source.name());
    m->vertices_ = source.vertices_;
    m->triangles_ = source.triangles_;
    m->normals_ = source.normals_;
    m->uv_ = source.uv_;
    m->colors_ = source.colors_;
    m->bounds_ = source.bounds_;
    return m;
}

bool Mesh::MatchesVertexCount(std::size_t count, const char* what) const {
    // An empty array is accepted at any vertex count, which is how an optional array is removed.
    if (count == 0 || count == vertices_.size()) return true;
    Debug::LogError(std::string("Mesh.") + what +
                    " is out of bounds. The supplied array needs to be the same size as the Mesh.vertices array.");
    return false;
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    // With no triangles the highest index is -1, so any vertex count passes, even zero. A highest
    // index of 5 needs at least 6 vertices; to shrink below that, set smaller or empty triangles
    // first.
    const int highest = triangles_.empty() ? -1 : *std::max_element(triangles_.begin(), triangles_.end());
    if (highest >= static_cast<int>(vertices.size())) {
        Debug::LogError(
            "Mesh.vertices is too small. The supplied vertex array has less vertices than are referenced by the triangles array.");
        return;
    }
    // Per-vertex arrays of another size no longer describe these vertices.
    if (vertices.size() != vertices_.size()) {
        normals_.clear();
        uv_.clear();
        colors_.clear();
    }
    vertices_ = std::move(vertices);
    ++version_;
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) {
        Debug::LogError("Failed setting triangles. The number of supplied triangle indices must be a multiple of 3.");
        return;
    }
    // Every index is checked before the move, so one bad index rejects the whole list and keeps
    // the old triangles.
    for (int index : triangles) {
        if (index < 0 || index >= static_cast<int>(vertices_.size())) {
            Debug::LogError("Failed setting triangles. Some indices are referencing out of bounds vertices. IndexCount: " +
                            std::to_string(triangles.size()) + ", VertexCount: " + std::to_string(vertices_.size()));
            return;
        }
    }
    triangles_ = std::move(triangles);
    RecalculateBounds();
    ++version_;
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    if (!MatchesVertexCount(normals.size(), "normals")) return;
    normals_ = std::move(normals);
    ++version_;
}

void Mesh::SetUVs(std::vector<Vector2> uv) {
    if (!MatchesVertexCount(uv.size(), "uv")) return;
    uv_ = std::move(uv);
    ++version_;
}

void Mesh::SetColors(std::vector<Color> colors) {
    if (!MatchesVertexCount(colors.size(), "colors")) return;
    colors_ = std::move(colors);
    ++version_;
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starting from a real vertex instead of zero keeps the origin out of the box unless the mesh
    // reaches it.
    Vector3 lo = vertices_[0];
    Vector3 hi = vertices_[0];
    for (const Vector3& v : vertices_) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> normals(vertices_.size(), Vector3::zero);
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const auto a = static_cast<std::size_t>(triangles_[i]);
        const auto b = static_cast<std::size_t>(triangles_[i + 1]);
        const auto c = static_cast<std::size_t>(triangles_[i + 2]);
        // Clockwise triangles face the viewer in a left-handed frame.
        const Vector3 n = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        // The cross product is left unnormalised: its length is twice the triangle's area, so
        // larger triangles pull harder. Right triangles with legs of 1 and 2 add vectors of length
        // 1 and 4.
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (Vector3& n : normals) n = n.normalized();
    normals_ = std::move(normals);
    ++version_;
}

void Mesh::Clear() {
    vertices_.clear();
    triangles_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    ++version_;
}

// Fields writes straight into the arrays, so the setters' rules are enforced here, by throwing an
// error that names the field rather than logging.
void Mesh::OnLoaded() {
    const std::string file = name();
    if (triangles_.size() % 3 != 0) throw ContentError(file, "triangles", "expected a multiple of 3 indices");
    for (int index : triangles_) {
        if (index < 0 || index >= static_cast<int>(vertices_.size())) {
            throw ContentError(file, "triangles", "index " + std::to_string(index) + " is outside the vertices");
        }
    }
    for (auto [count, field] : {std::pair{normals_.size(), "normals"}, std::pair{uv_.size(), "uv"},
                                std::pair{colors_.size(), "colors"}}) {
        if (count != 0 && count != vertices_.size()) throw ContentError(file, field, "expected one entry per vertex");
    }
    // Bounds are not among the loaded fields, so they are derived once the data has passed the
    // checks.
    RecalculateBounds();
}

}  // namespace engine
