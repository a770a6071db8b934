#pragma once
// An infinite plane: the points p with Dot(normal, p) + distance == 0.

#include <iosfwd>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Plane {
    Vector3 normal;
    float distance = 0.0f;

    constexpr Plane() = default;
    // Through a point, facing along the normalised inNormal.
    Plane(const Vector3& inNormal, const Vector3& inPoint)
        : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}
    Plane(const Vector3& inNormal, float d) : normal(inNormal.normalized()), distance(d) {}
    // Through three points, normal = normalised Cross(b - a, c - a).
    Plane(const Vector3& a, const Vector3& b, const Vector3& c) { Set3Points(a, b, c); }

    void SetNormalAndPosition(const Vector3& inNormal, const Vector3& inPoint) { *this = Plane(inNormal, inPoint); }
    void Set3Points(const Vector3& a, const Vector3& b, const Vector3& c) {
        normal = Vector3::Cross(b - a, c - a).normalized();
        distance = -Vector3::Dot(normal, a);
    }
    void Flip() {
        normal = -normal;
        distance = -distance;
    }
    [[nodiscard]] Plane flipped() const {
        Plane p = *this;
        p.Flip();
        return p;
    }
    void Translate(const Vector3& translation) { distance += Vector3::Dot(normal, translation); }

    // Positive on the side the normal faces.
    [[nodiscard]] float GetDistanceToPoint(const Vector3& point) const { return Vector3::Dot(normal, point) + distance; }
    [[nodiscard]] bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
    [[nodiscard]] bool SameSide(const Vector3& a, const Vector3& b) const {
        const float da = GetDistanceToPoint(a);
        const float db = GetDistanceToPoint(b);
        return (da > 0.0f && db > 0.0f) || (da <= 0.0f && db <= 0.0f);
    }
    [[nodiscard]] Vector3 ClosestPointOnPlane(const Vector3& point) const {
        return point - normal * GetDistanceToPoint(point);
    }
    // True when the ray meets the plane ahead of its origin. enter is the distance along the ray:
    // 0 for a parallel ray, negative when the plane lies behind.
    bool Raycast(const Ray& ray, float& enter) const;

    friend bool operator==(const Plane& a, const Plane& b) { return a.normal == b.normal && a.distance == b.distance; }
};

std::ostream& operator<<(std::ostream& os, const Plane& p);

}  // namespace engine
