#pragma once
// A collider's shape in world space (scale applied), and the exact geometry the queries use.

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

struct ColliderShape {
    enum class Type { Box, Sphere, Capsule };

    Type type = Type::Sphere;
    // Box and sphere centre; for a capsule the middle of its segment.
    Vector3 center;
    Quaternion rotation = Quaternion::identity;
    // Box only: half the edge lengths along the rotated axes.
    Vector3 halfExtents;
    // Sphere and capsule.
    float radius = 0.0f;
    // Capsule only: the ends of the inner segment (the centres of the end caps).
    Vector3 pointA;
    Vector3 pointB;

    [[nodiscard]] Bounds bounds() const;
    // Strictly inside (the surface does not count).
    [[nodiscard]] bool Contains(const Vector3& point) const;
    // The surface point nearest to `point`, or the point itself when inside.
    [[nodiscard]] Vector3 ClosestPoint(const Vector3& point) const;
    // Distance from the point to the shape, 0 inside.
    [[nodiscard]] float Distance(const Vector3& point) const;

    // First contact of a sphere of `castRadius` (0 for a ray) moving from `origin` along the unit
    // `direction`, within maxDistance. The normal is the shape's outward surface normal there and
    // `point` is on the shape's surface. False when the cast starts touching or inside the shape.
    bool Cast(const Vector3& origin, const Vector3& direction, float castRadius, float maxDistance, float& distance,
              Vector3& point, Vector3& normal) const;
};

}  // namespace engine
