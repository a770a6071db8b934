/*
 * Answers point, box and ray queries by turning the centre and half-size into low and high corners
 * and comparing them axis by axis. The ray query narrows one interval of ray parameters across the
 * three axes and reports where it begins.
 */
#include "engine/math/Bounds.h"

#include <ostream>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine {

bool Bounds::Contains(const Vector3& p) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 lo = min(), hi = max(), olo = other.min(), ohi = other.max();
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    const Vector3 lo = min(), hi = max();
    const Vector3& o = ray.origin();
    const Vector3& d = ray.direction();
    float tNear = Mathf::NegativeInfinity;
    float tFar = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        if (Mathf::Abs(d[axis]) < 1e-12f) {
            // Parallel to this slab: inside it or no hit at all.
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) {
                distance = 0.0f;
                return false;
            }
            continue;
        }
        float t0 = (lo[axis] - o[axis]) / d[axis];
        float t1 = (hi[axis] - o[axis]) / d[axis];
        // A negative direction component meets the high face first, so the swap keeps t0 as the
        // entry: faces -1 and 1, origin 3 and direction -1 give 4 and 2, swapped to 2 and 4.
        if (t0 > t1) std::swap(t0, t1);
        tNear = Mathf::Max(tNear, t0);
        tFar = Mathf::Min(tFar, t1);
    }
    // An entry later than the exit means the slabs are not all crossed at once; a negative exit
    // puts the whole box behind the origin.
    if (tNear > tFar || tFar < 0.0f) {
        distance = 0.0f;
        return false;
    }
    // A zero direction inside the box is no slab crossing at all.
    distance = tNear == Mathf::NegativeInfinity ? 0.0f : tNear;
    return true;
}

std::ostream& operator<<(std::ostream& os, const Bounds& b) {
    return os << "Center: " << b.center << ", Extents: " << b.extents;
}

}  // namespace engine
