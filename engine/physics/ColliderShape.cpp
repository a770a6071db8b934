/*
 * Exact geometry for spheres, capsules and boxes in world space. Cast first rejects starts that
 * touch or lie inside the shape, then hands the ray to the solver for the type, with the moving
 * sphere's radius added to the shape so that its centre can be traced as a ray. Boxes are solved
 * in their own local frame and the normal is rotated back. The ray solvers share kNoHit as their
 * miss value and rely on a unit direction, since their results are used as distances.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Infinity lets std::min and < pick the nearest hit without treating misses specially.
constexpr float kNoHit = std::numeric_limits<float>::infinity();

Vector3 ClosestOnSegment(const Vector3& a, const Vector3& b, const Vector3& p) {
    const Vector3 ab = b - a;
    const float len2 = ab.sqrMagnitude();
    // A segment of zero length, as in a capsule no taller than its diameter, would otherwise
    // divide by zero.
    if (len2 <= 0.0f) return a;
    const float t = std::clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

// First entry of the ray into the sphere; kNoHit when it misses or starts inside.
float RaySphere(const Vector3& o, const Vector3& d, const Vector3& c, float r) {
    // Solves t*t + 2*b*t + cc = 0 for a unit d. From x = -5 toward +X at a sphere of radius 2
    // around the origin, b = -5, cc = 21, h = 4 and t = 5 - 2 = 3.
    const Vector3 oc = o - c;
    const float b = Vector3::Dot(oc, d);
    const float cc = oc.sqrMagnitude() - r * r;
    if (cc < 0.0f) return kNoHit;
    const float h = b * b - cc;
    if (h < 0.0f) return kNoHit;
    const float t = -b - std::sqrt(h);
    // A negative root means the sphere lies behind the origin.
    return t >= 0.0f ? t : kNoHit;
}

// First entry into the finite cylinder between a and b (without caps); kNoHit otherwise.
float RayCylinder(const Vector3& o, const Vector3& d, const Vector3& a, const Vector3& b, float r) {
    const Vector3 ba = b - a;
    const float baba = ba.sqrMagnitude();
    if (baba <= 1e-12f) return kNoHit;
    const Vector3 oa = o - a;
    const float bard = Vector3::Dot(ba, d);
    const float baoa = Vector3::Dot(ba, oa);
    const float rdoa = Vector3::Dot(d, oa);
    const float oaoa = oa.sqrMagnitude();
    // The quadratic is multiplied through by baba so the axis needs no normalizing. With a =
    // (0,0,0), b = (0,2,0), r = 1 and a ray from (-3,1,0) along +X, k2 = 4, k1 = -12, k0 = 32, h =
    // 16 and t = (12 - 4) / 4 = 2.
    const float k2 = baba - bard * bard;
    if (k2 <= 1e-12f * baba) return kNoHit;  // parallel to the axis: the caps decide
    const float k1 = baba * rdoa - baoa * bard;
    const float k0 = baba * oaoa - baoa * baoa - r * r * baba;
    const float h = k1 * k1 - k2 * k0;
    if (h < 0.0f) return kNoHit;
    const float t = (-k1 - std::sqrt(h)) / k2;
    if (t < 0.0f) return kNoHit;
    // Position along the axis scaled by baba, so 0 is the end at a and baba the end at b; hits
    // beyond either end are left to the spheres.
    const float y = baoa + t * bard;
    return (y >= 0.0f && y <= baba) ? t : kNoHit;
}

// Nearest entry into the cylinder or either end sphere. The origin must be outside the capsule,
// because a piece that contains it reports a miss and another piece could then give a false entry.
float RayCapsule(const Vector3& o, const Vector3& d, const Vector3& a, const Vector3& b, float r, Vector3& normal) {
    float best = RayCylinder(o, d, a, b, r);
    const float ta = RaySphere(o, d, a, r);
    const float tb = RaySphere(o, d, b, r);
    best = std::min({best, ta, tb});
    if (best == kNoHit) return kNoHit;
    const Vector3 p = o + d * best;
    // Measured from the inner segment, so one formula serves both the side and the caps; normal is
    // left unwritten on a miss.
    normal = (p - ClosestOnSegment(a, b, p)).normalized();
    return best;
}

// Slab test against an axis-aligned box around the origin of local space.
float RayBox(const Vector3& o, const Vector3& d, const Vector3& h, Vector3& normal) {
    // Narrows the interval in which the ray is inside all the slabs seen so far. For half extents
    // of 1 and a ray from (-3,0,0) along +X, the X slab gives 2 to 4, so it enters at 2 with
    // normal (-1,0,0).
    float tEnter = -kNoHit;
    float tExit = kNoHit;
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float oi = o[i];
        const float di = d[i];
        const float hi = h[i];
        // A ray parallel to this slab never crosses its faces: it either misses the box or leaves
        // the interval unchanged.
        if (std::fabs(di) < 1e-12f) {
            if (oi < -hi || oi > hi) return kNoHit;
            continue;
        }
        float t1 = (-hi - oi) / di;
        float t2 = (hi - oi) / di;
        float sign = -1.0f;
        // A ray heading in the negative direction meets the positive face first, so the normal's
        // sign flips too.
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1.0f;
        }
        if (t1 > tEnter) {
            tEnter = t1;
            enterAxis = i;
            enterSign = sign;
        }
        tExit = std::min(tExit, t2);
        if (tEnter > tExit) return kNoHit;
    }
    // A negative entry means the ray starts inside the box or the box is behind it.
    if (enterAxis < 0 || tEnter < 0.0f) return kNoHit;
    normal = Vector3::zero;
    normal[enterAxis] = enterSign;
    return tEnter;
}

}  // namespace

Bounds ColliderShape::bounds() const {
    switch (type) {
        case Type::Sphere: return Bounds(center, Vector3{radius, radius, radius} * 2.0f);
        case Type::Capsule: {
            Bounds b;
            b.SetMinMax(Vector3::Min(pointA, pointB) - Vector3{radius, radius, radius},
                        Vector3::Max(pointA, pointB) + Vector3{radius, radius, radius});
            return b;
        }
        case Type::Box: {
            const Vector3 ax = rotation * Vector3::right;
            const Vector3 ay = rotation * Vector3::up;
            const Vector3 az = rotation * Vector3::forward;
            Vector3 e;
            for (int i = 0; i < 3; ++i) {
                // Sums how far each rotated half edge reaches along world axis i. A box with half
                // extents of 1 turned 45 degrees about Y reaches about 0.707 + 0.707 = 1.414 along
                // X.
                e[i] = std::fabs(ax[i]) * halfExtents.x + std::fabs(ay[i]) * halfExtents.y +
                       std::fabs(az[i]) * halfExtents.z;
            }
            Bounds b;
            b.center = center;
            b.extents = e;
            return b;
        }
    }
    return {};
}

bool ColliderShape::Contains(const Vector3& p) const {
    switch (type) {
        case Type::Sphere: return (p - center).sqrMagnitude() < radius * radius;
        case Type::Capsule: return (p - ClosestOnSegment(pointA, pointB, p)).sqrMagnitude() < radius * radius;
        case Type::Box: {
            const Vector3 l = Quaternion::Inverse(rotation) * (p - center);
            return std::fabs(l.x) < halfExtents.x && std::fabs(l.y) < halfExtents.y && std::fabs(l.z) < halfExtents.z;
        }
    }
    return false;
}

Vector3 ColliderShape::ClosestPoint(const Vector3& p) const {
    switch (type) {
        case Type::Sphere: {
            const Vector3 off = p - center;
            const float d2 = off.sqrMagnitude();
            // Also catches a point exactly at the centre, so the division below never sees a zero
            // length.
            if (d2 <= radius * radius) return p;
            return center + off * (radius / std::sqrt(d2));
        }
        case Type::Capsule: {
            const Vector3 q = ClosestOnSegment(pointA, pointB, p);
            const Vector3 off = p - q;
            const float d2 = off.sqrMagnitude();
            if (d2 <= radius * radius) return p;
            return q + off * (radius / std::sqrt(d2));
        }
        case Type::Box: {
            Vector3 l = Quaternion::Inverse(rotation) * (p - center);
            l.x = std::clamp(l.x, -halfExtents.x, halfExtents.x);
            l.y = std::clamp(l.y, -halfExtents.y, halfExtents.y);
            l.z = std::clamp(l.z, -halfExtents.z, halfExtents.z);
            return center + rotation * l;
        }
    }
    return p;
}

float ColliderShape::Distance(const Vector3& p) const { return (ClosestPoint(p) - p).magnitude(); }

bool ColliderShape::Cast(const Vector3& origin, const Vector3& direction, float castRadius, float maxDistance,
                         float& distance, Vector3& point, Vector3& normal) const {
    const float r = std::max(castRadius, 0.0f);
    // A ray may start exactly on the surface, because Contains is strict; a sphere that merely
    // touches is rejected.
    if (r > 0.0f ? Distance(origin) <= r : Contains(origin)) return false;
    float t = kNoHit;
    Vector3 n;
    switch (type) {
        case Type::Sphere:
            t = RaySphere(origin, direction, center, radius + r);
            if (t != kNoHit) n = (origin + direction * t - center).normalized();
            break;
        case Type::Capsule: t = RayCapsule(origin, direction, pointA, pointB, radius + r, n); break;
        case Type::Box: {
            const Quaternion inv = Quaternion::Inverse(rotation);
            const Vector3 o = inv * (origin - center);
            const Vector3 d = inv * direction;
            Vector3 ln;
            if (r <= 0.0f) {
                t = RayBox(o, d, halfExtents, ln);
            } else {
                // The swept volume is the box grown by r: three face-grown boxes and twelve edge capsules.
                for (int i = 0; i < 3; ++i) {
                    // Growing one axis at a time keeps corners and edges sharp only where the
                    // rounded volume is flat; the edge capsules supply the rounding.
                    Vector3 grown = halfExtents;
                    grown[i] += r;
                    Vector3 fn;
                    const float ft = RayBox(o, d, grown, fn);
                    if (ft < t) {
                        t = ft;
                        ln = fn;
                    }
                }
                const Vector3& h = halfExtents;
                for (int axis = 0; axis < 3; ++axis) {
                    // u and v are the two axes across the edge. Three axes times four sign pairs
                    // give the twelve edges, whose end spheres also round the corners.
                    const int u = (axis + 1) % 3;
                    const int v = (axis + 2) % 3;
                    for (int su = -1; su <= 1; su += 2) {
                        for (int sv = -1; sv <= 1; sv += 2) {
                            Vector3 a;
                            a[u] = h[u] * static_cast<float>(su);
                            a[v] = h[v] * static_cast<float>(sv);
                            Vector3 b = a;
                            a[axis] = -h[axis];
                            b[axis] = h[axis];
                            Vector3 en;
                            const float et = RayCapsule(o, d, a, b, r, en);
                            if (et < t) {
                                t = et;
                                ln = en;
                            }
                        }
                    }
                }
            }
            if (t != kNoHit) n = rotation * ln;
            break;
        }
    }
    // The explicit kNoHit test matters when maxDistance is infinite, as infinity is not greater
    // than itself.
    if (t == kNoHit || t > maxDistance) return false;
    distance = t;
    normal = n.normalized();
    // Steps back from the sphere's centre to the surface. A 0.5 sphere moving along +X from x = -5
    // at a box face at x = -1 stops at t = 3.5 with its centre at -1.5, giving a point at -1.
    point = origin + direction * t - normal * r;
    return true;
}

}  // namespace engine
