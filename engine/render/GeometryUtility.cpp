/*
 * Extracts six planes from a combined projection and view matrix and tests boxes against them,
 * with the camera overload just building that matrix for the other one.
 */
#include "engine/render/GeometryUtility.h"

#include <cmath>

#include "engine/render/Camera.h"

namespace engine {

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Camera& camera) {
    return CalculateFrustumPlanes(camera.projectionMatrix() * camera.worldToCameraMatrix());
}

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Matrix4x4& m) {
    const Vector4 r0 = m.GetRow(0);
    const Vector4 r1 = m.GetRow(1);
    const Vector4 r2 = m.GetRow(2);
    const Vector4 r3 = m.GetRow(3);
    // Clip space keeps a point when -w <= x, y, z <= w, so each sum or difference is one
    // inequality. With an identity matrix, r3 + r0 is (1, 0, 0, 1), meaning x + 1 >= 0.
    const Vector4 rows[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    std::array<Plane, 6> planes;
    for (int i = 0; i < 6; ++i) {
        const Vector3 n{rows[i].x, rows[i].y, rows[i].z};
        const float length = n.magnitude();
        Plane p;
        p.normal = length > 0.0f ? n / length : n;
        p.distance = length > 0.0f ? rows[i].w / length : rows[i].w;
        planes[static_cast<std::size_t>(i)] = p;
    }
    return planes;
}

bool GeometryUtility::TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds) {
    for (const Plane& p : planes) {
        // Half-size of the box along the normal: extents (1, 2, 3) against normal (0, 1, 0) reach
        // 2, so a centre 1.5 behind the plane still passes.
        const float reach = std::fabs(p.normal.x) * bounds.extents.x + std::fabs(p.normal.y) * bounds.extents.y +
                            std::fabs(p.normal.z) * bounds.extents.z;
        if (p.GetDistanceToPoint(bounds.center) + reach < 0.0f) return false;
    }
    return true;
}

}  // namespace engine
