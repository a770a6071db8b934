#pragma once
// An axis-aligned box by centre and half-size (extents).

#include <iosfwd>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    // From the centre and the full size.
    constexpr Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}

    template <class V>
    void Fields(V& v) {
        v("center", center);
        v("extents", extents);
    }

    [[nodiscard]] Vector3 size() const { return extents * 2.0f; }
    void SetSize(const Vector3& s) { extents = s * 0.5f; }
    [[nodiscard]] Vector3 min() const { return center - extents; }
    void SetMin(const Vector3& m) { SetMinMax(m, max()); }
    [[nodiscard]] Vector3 max() const { return center + extents; }
    void SetMax(const Vector3& m) { SetMinMax(min(), m); }
    void SetMinMax(const Vector3& min, const Vector3& max) {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }

    // Grows to include the point or the other box.
    void Encapsulate(const Vector3& point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }
    void Encapsulate(const Bounds& other) {
        Encapsulate(other.center - other.extents);
        Encapsulate(other.center + other.extents);
    }
    // Grows the size (not the extents) by amount on every axis.
    void Expand(float amount) { extents += Vector3{amount, amount, amount} * 0.5f; }
    void Expand(const Vector3& amount) { extents += amount * 0.5f; }

    // Faces count as inside.
    [[nodiscard]] bool Contains(const Vector3& point) const;
    // Touching faces count as intersecting.
    [[nodiscard]] bool Intersects(const Bounds& other) const;
    [[nodiscard]] bool IntersectRay(const Ray& ray) const {
        float distance = 0.0f;
        return IntersectRay(ray, distance);
    }
    // distance is where the ray enters the box; negative when the ray starts inside.
    bool IntersectRay(const Ray& ray, float& distance) const;
    // The point itself when inside.
    [[nodiscard]] Vector3 ClosestPoint(const Vector3& point) const { return Vector3::Min(Vector3::Max(point, min()), max()); }
    // 0 inside.
    [[nodiscard]] float SqrDistance(const Vector3& point) const { return (ClosestPoint(point) - point).sqrMagnitude(); }

    friend bool operator==(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }
    friend bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }
};

std::ostream& operator<<(std::ostream& os, const Bounds& b);

}  // namespace engine
