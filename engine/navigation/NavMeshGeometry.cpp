/*
 * Flattens build sources into the world-space triangles that tiles are voxelised from. Add runs a
 * box or an indexed mesh through its transform and hands each triangle to AddTriangle, which
 * judges its slope and appends to parallel arrays: nine vertex floats, three indices, one area and
 * four footprint floats. TrianglesTouching later picks triangles by footprint, so those arrays
 * have to grow together.
 */
#include "engine/navigation/NavMeshGeometry.h"

#include <Recast.h>

#include <algorithm>

#include "engine/math/Mathf.h"

namespace engine {

namespace {
constexpr int kMaxArea = 15;  // polygon flags are 16 bits, one per area
}

// Kept as a cosine so that a face is tested by its normal alone: 45 degrees gives about 0.707, and
// a 60 degree face, with normal.y at 0.5, fails.
NavMeshGeometry::NavMeshGeometry(float maxSlopeDegrees)
    : walkableNormalY_(Mathf::Cos(Mathf::Clamp(maxSlopeDegrees, 0.0f, 90.0f) * Mathf::Deg2Rad)) {}

unsigned char NavMeshGeometry::RecastArea(int area) {
    // Shifted up by one because Recast keeps 0 for blocked cells: area 0 becomes 1 and 15 becomes
    // 16, while area 1 is the unwalkable one.
    if (area == 1 || area < 0 || area > kMaxArea) return RC_NULL_AREA;
    return static_cast<unsigned char>(area + 1);
}

unsigned short NavMeshGeometry::AreaFlag(unsigned char recastArea) {
    if (recastArea == RC_NULL_AREA || recastArea > kMaxArea + 1) return 0;
    // Undoes the shift: Recast area 3 gives 1 << 2 = 4, the bit of navigation area 2.
    return static_cast<unsigned short>(1u << (recastArea - 1));
}

void NavMeshGeometry::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, int area) {
    const Vector3 normal = Vector3::Cross(b - a, c - a);
    const float length = normal.magnitude();
    if (length <= 1e-12f) return;  // degenerate: covers no voxel
    const bool walkable = normal.y / length > walkableNormalY_;
    const int base = static_cast<int>(vertices_.size() / 3);
    for (const Vector3* v : {&a, &b, &c}) {
        vertices_.insert(vertices_.end(), {v->x, v->y, v->z});
    }
    triangles_.insert(triangles_.end(), {base, base + 1, base + 2});
    // Too steep or downward faces are still stored, as blocked, so that they obstruct what lies
    // behind or beneath them.
    areas_.push_back(walkable ? RecastArea(area) : RC_NULL_AREA);
    footprints_.insert(footprints_.end(), {Mathf::Min({a.x, b.x, c.x}), Mathf::Min({a.z, b.z, c.z}),
                                           Mathf::Max({a.x, b.x, c.x}), Mathf::Max({a.z, b.z, c.z})});
    Bounds tri;
    tri.SetMinMax(Vector3::Min(Vector3::Min(a, b), c), Vector3::Max(Vector3::Max(a, b), c));
    // The first triangle replaces the default bounds, which would otherwise be merged into the
    // result.
    if (areas_.size() == 1) {
        bounds_ = tri;
    } else {
        bounds_.Encapsulate(tri);
    }
}

void NavMeshGeometry::Add(const NavMeshBuildSource& source) {
    const Matrix4x4& m = source.transform;
    if (source.shape == NavMeshBuildSourceShape::Box) {
        const Vector3 h = source.size * 0.5f;
        Vector3 corner[8];
        for (int i = 0; i < 8; ++i) {
            corner[i] = m.MultiplyPoint3x4({(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z});
        }
        // Each face as a loop of corners with its outward axis; wound so the normal points out
        // (also for boxes flattened to a plane, whose faces coincide).
        struct Face {
            int loop[4];
            Vector3 outward;
        };
        static const Face kFaces[6] = {{{0, 1, 3, 2}, Vector3::back},  {{4, 6, 7, 5}, Vector3::forward},
                                       {{0, 4, 5, 1}, Vector3::down},  {{2, 3, 7, 6}, Vector3::up},
                                       {{0, 2, 6, 4}, Vector3::left},  {{1, 5, 7, 3}, Vector3::right}};
        for (const Face& f : kFaces) {
            Vector3 a = corner[f.loop[0]], b = corner[f.loop[1]], c = corner[f.loop[2]], d = corner[f.loop[3]];
            // Swapping b and d reverses the loop. On an untransformed box of half size 1 the top
            // loop 2, 3, 7 has the normal (0, -4, 0), against up, so it becomes 2, 6, 7, 3.
            if (Vector3::Dot(Vector3::Cross(b - a, c - a), m.MultiplyVector(f.outward)) < 0.0f) std::swap(b, d);
            AddTriangle(a, b, c, source.area);
            AddTriangle(a, c, d, source.area);
        }
        return;
    }
    // A mirroring transform turns the winding over.
    const Vector3 ax = m.MultiplyVector(Vector3::right), ay = m.MultiplyVector(Vector3::up),
                  az = m.MultiplyVector(Vector3::forward);
    const bool mirrored = Vector3::Dot(Vector3::Cross(ax, ay), az) < 0.0f;
    const auto count = static_cast<int>(source.vertices.size());
    // Leftover indices that do not fill a triangle are ignored, and an empty list runs no pass.
    for (std::size_t i = 0; i + 2 < source.indices.size(); i += 3) {
        const int i0 = source.indices[i], i1 = source.indices[i + 1], i2 = source.indices[i + 2];
        if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= count || i1 >= count || i2 >= count) continue;
        const Vector3 a = m.MultiplyPoint3x4(source.vertices[i0]);
        const Vector3 b = m.MultiplyPoint3x4(source.vertices[i1]);
        const Vector3 c = m.MultiplyPoint3x4(source.vertices[i2]);
        if (mirrored) {
            AddTriangle(a, c, b, source.area);
        } else {
            AddTriangle(a, b, c, source.area);
        }
    }
}

void NavMeshGeometry::TrianglesTouching(float minX, float minZ, float maxX, float maxZ, std::vector<int>& out) const {
    out.clear();
    for (int t = 0; t < triangleCount(); ++t) {
        const float* f = &footprints_[static_cast<std::size_t>(t) * 4];
        // Compares bounding rectangles, edges included, so a triangle may be listed although only
        // its rectangle touches.
        if (f[0] <= maxX && f[2] >= minX && f[1] <= maxZ && f[3] >= minZ) out.push_back(t);
    }
}

}  // namespace engine
