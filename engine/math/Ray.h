/*
 * The constructor and SetDirection both normalise, so GetPoint can treat its argument as a true
 * distance along the ray.
 */
#pragma once
// A half-line from an origin along a unit direction.

#include <iosfwd>

#include "engine/math/Vector3.h"

namespace engine {

class Ray {
public:
    constexpr Ray() = default;
    // The direction is normalised.
    Ray(const Vector3& origin, const Vector3& direction) : origin_(origin), direction_(direction.normalized()) {}

    [[nodiscard]] const Vector3& origin() const { return origin_; }
    void SetOrigin(const Vector3& origin) { origin_ = origin; }
    [[nodiscard]] const Vector3& direction() const { return direction_; }
    void SetDirection(const Vector3& direction) { direction_ = direction.normalized(); }

    // A negative distance gives a point behind the origin. From (1, 0, 0) along (0, 0, 1),
    // distance 5 gives (1, 0, 5).
    [[nodiscard]] Vector3 GetPoint(float distance) const { return origin_ + direction_ * distance; }

private:
    Vector3 origin_;
    Vector3 direction_;
};

std::ostream& operator<<(std::ostream& os, const Ray& r);

}  // namespace engine
