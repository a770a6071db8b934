/*
 * Builds, converts, interpolates and applies rotations held as quaternions. Euler, axis-angle,
 * look and from-to construction work in double and narrow to float at the end, and LookRotation()
 * falls back on FromToRotation() when its up vector gives no x axis. The interpolators first pick
 * the sign that gives the shorter arc, because q and -q are the same rotation, and then
 * renormalise. RotateTowards() combines Angle() with SlerpUnclamped(). Degenerate input such as a
 * zero axis or zero length mostly yields identity rather than a division by zero.
 */
#include "engine/math/Quaternion.h"

#include <cmath>
#include <ostream>
#include <stdexcept>

namespace engine {

namespace {

// Intermediate results in double keep read-back Euler angles clean (90 stays 90).
struct Quat {
    double x, y, z, w;
};

// The same product as the float operator*: b is applied first, then a.
Quat Mul(const Quat& a, const Quat& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Quaternion ToFloat(const Quat& q) {
    return {static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z), static_cast<float>(q.w)};
}

constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;

// An angle in degrees wrapped into [0, 360), with no -0 and no 360 after rounding to float.
float WrapDegrees(double radians) {
    double deg = radians / kDeg2Rad;
    // fmod keeps the sign of its input, so -450 becomes -90 and the next line lifts it to 270.
    deg = std::fmod(deg, 360.0);
    if (deg < 0.0) deg += 360.0;
    // Adding +0 turns -0 into 0. A tiny negative angle can sit just under 360 in double and round
    // up to 360 as a float, which the next line folds back to 0.
    float f = static_cast<float>(deg) + 0.0f;
    if (f >= 360.0f) f = 0.0f;
    return f;
}

// A unit quaternion from the rotation whose columns are the unit axes r, u, f.
Quaternion FromBasis(const Vector3& r, const Vector3& u, const Vector3& f) {
    const double m00 = r.x, m01 = u.x, m02 = f.x;
    const double m10 = r.y, m11 = u.y, m12 = f.y;
    const double m20 = r.z, m21 = u.z, m22 = f.z;
    const double trace = m00 + m11 + m22;
    Quat q{};
    // Each branch divides by s, four times the component it solves for, so the tests pick a
    // component that is not small. A half turn about y has trace -1 and m11 = 1: s is 4, y is 1
    // and the rest are 0.
    if (trace > 0.0) {
        const double s = std::sqrt(trace + 1.0) * 2.0;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25 * s};
    } else if (m00 > m11 && m00 > m22) {
        const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        q = {0.25 * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        q = {(m01 + m10) / s, 0.25 * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25 * s, (m10 - m01) / s};
    }
    // Removes the small length error left by axes that are only unit to float precision.
    const double n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return ToFloat({q.x / n, q.y / n, q.z / n, q.w / n});
}

Vector3 AnyPerpendicular(const Vector3& d) {
    Vector3 p = Vector3::Cross(d, Vector3::up);
    // Expects a unit d. A tiny cross product means d is almost parallel to up, and right is then
    // far enough from it to give a usable direction.
    if (p.sqrMagnitude() < 1e-6f) p = Vector3::Cross(d, Vector3::right);
    return p.normalized();
}

}  // namespace

float& Quaternion::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        case 3: return w;
        default: throw std::out_of_range("Invalid Quaternion index!");
    }
}

float Quaternion::operator[](int index) const { return const_cast<Quaternion&>(*this)[index]; }

// Makes one half-angle quaternion per axis: 90 degrees about y gives (0, 0.7071, 0, 0.7071).
Quaternion Quaternion::Euler(float ex, float ey, float ez) {
    const double hx = ex * kDeg2Rad * 0.5;
    const double hy = ey * kDeg2Rad * 0.5;
    const double hz = ez * kDeg2Rad * 0.5;
    const Quat qx{std::sin(hx), 0.0, 0.0, std::cos(hx)};
    const Quat qy{0.0, std::sin(hy), 0.0, std::cos(hy)};
    const Quat qz{0.0, 0.0, std::sin(hz), std::cos(hz)};
    // Z is applied first, then X, then Y.
    return ToFloat(Mul(Mul(qy, qx), qz));
}

Vector3 Quaternion::eulerAngles() const {
    double qx = x, qy = y, qz = z, qw = w;
    // Normalising a copy first lets a quaternion that has drifted from unit length still read back
    // correct angles.
    const double n = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
    if (n < 1e-30) return Vector3::zero;
    qx /= n;
    qy /= n;
    qz /= n;
    qw /= n;
    // Rotation matrix entries of R = Ry * Rx * Rz.
    const double r00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double r02 = 2.0 * (qx * qz + qw * qy);
    const double r10 = 2.0 * (qx * qy + qw * qz);
    const double r11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    const double r12 = 2.0 * (qy * qz - qw * qx);
    const double r20 = 2.0 * (qx * qz - qw * qy);
    const double r22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    const double sinX = -r12;
    // Never negative, so x reads back within 90 degrees of level and a steeper input returns as an
    // equivalent triple: (120, 0, 0) comes back as (60, 180, 180).
    const double cosX = std::hypot(r02, r22);
    // Within about 0.06 degrees of straight up or down, y and z turn about the same axis: snap x
    // and give the whole turn to y.
    constexpr double kGimbal = 1e-3;
    if (cosX < kGimbal) {
        const double ax = sinX > 0.0 ? 3.14159265358979323846 / 2.0 : -3.14159265358979323846 / 2.0;
        // At x = 90 only y - z can be recovered, at -90 only y + z, and this atan2 yields either
        // one. Euler angles (90, 30, 10) read back as (90, 20, 0).
        return {WrapDegrees(ax), WrapDegrees(std::atan2(-r20, r00)), 0.0f};
    }
    return {WrapDegrees(std::atan2(sinX, cosX)), WrapDegrees(std::atan2(r02, r22)), WrapDegrees(std::atan2(r10, r11))};
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    const double mag = std::sqrt(static_cast<double>(axis.x) * axis.x + static_cast<double>(axis.y) * axis.y +
                                 static_cast<double>(axis.z) * axis.z);
    if (mag < 1e-6) return identity;
    const double half = angle * kDeg2Rad * 0.5;
    // Dividing by the length here normalises the axis, so callers may pass one of any length above
    // the cutoff.
    const double s = std::sin(half) / mag;
    return ToFloat({axis.x * s, axis.y * s, axis.z * s, std::cos(half)});
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    const Quaternion q = normalized();
    // Rounding can push w slightly past 1, where acos would return NaN.
    const double w2 = Mathf::Clamp(q.w, -1.0f, 1.0f);
    angle = static_cast<float>(2.0 * std::acos(w2) / kDeg2Rad);
    // The sine of the half angle, which is also the length of the vector part; dividing by it
    // gives a unit axis, except near zero where no direction is left.
    const double s = std::sqrt(1.0 - w2 * w2);
    if (s < 1e-6) {
        axis = Vector3::right;
    } else {
        axis = Vector3{static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s)};
    }
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero) return identity;
    // The order matters: up cross forward gives x, and forward cross x gives y. Swapping either
    // would mirror the basis, which FromBasis cannot represent.
    Vector3 r = Vector3::Cross(upwards, f);
    // When upwards is parallel to forward, or nearly zero, it cannot fix the roll, so the direct
    // turn from the forward axis is used.
    if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward, f);
    r.Normalize();
    const Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(const Vector3& fromDirection, const Vector3& toDirection) {
    const Vector3 a = fromDirection.normalized();
    const Vector3 b = toDirection.normalized();
    if (a == Vector3::zero || b == Vector3::zero) return identity;
    const double dot = static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y + static_cast<double>(a.z) * b.z;
    // Turns below about 0.026 degrees are dropped here.
    if (dot >= 1.0 - 1e-7) return identity;
    // For opposite directions the cross product vanishes and s below nears zero, so a half turn
    // about some perpendicular axis is used; w = 0 means 180 degrees.
    if (dot <= -1.0 + 1e-7) {
        const Vector3 axis = AnyPerpendicular(a);
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    const double cx = static_cast<double>(a.y) * b.z - static_cast<double>(a.z) * b.y;
    const double cy = static_cast<double>(a.z) * b.x - static_cast<double>(a.x) * b.z;
    const double cz = static_cast<double>(a.x) * b.y - static_cast<double>(a.y) * b.x;
    // s is twice the cosine of the half angle, so cross / s has the length of its sine and s / 2
    // is w. At 90 degrees s is 1.4142 and both come to 0.7071.
    const double s = std::sqrt((1.0 + dot) * 2.0);
    Quat q{cx / s, cy / s, cz / s, s * 0.5};
    const double n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return ToFloat({q.x / n, q.y / n, q.z / n, q.w / n});
}

Quaternion Quaternion::Inverse(const Quaternion& rotation) {
    // Dividing the conjugate by the squared length also inverts non-unit quaternions: (0, 0, 0, 2)
    // gives w = 2 / 4 = 0.5.
    const float n = Dot(rotation, rotation);
    if (n < Mathf::Epsilon) return identity;
    return {-rotation.x / n, -rotation.y / n, -rotation.z / n, rotation.w / n};
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& bIn, float t) {
    Quat b{bIn.x, bIn.y, bIn.z, bIn.w};
    double dot = Dot(a, bIn);
    // Negating b keeps its rotation but makes the path the shorter one.
    if (dot < 0.0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    double wa = 1.0 - t;
    double wb = t;
    // Near-equal inputs keep the linear weights, because sinTheta would approach zero; the
    // normalisation below restores unit length.
    if (dot < 0.9995) {
        const double theta = std::acos(dot > 1.0 ? 1.0 : dot);
        const double sinTheta = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    const Quat r{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    const double n = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
    if (n < 1e-30) return identity;
    return ToFloat({r.x / n, r.y / n, r.z / n, r.w / n});
}

// Cheaper than slerp, but the turning speed varies along the arc. The sign flip selects the
// shorter way.
Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const Quaternion r{a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t, a.z + (sign * b.z - a.z) * t,
                       a.w + (sign * b.w - a.w) * t};
    return Normalize(r);
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Angle() reports 0 for rotations that nearly match, so this snaps to the target and avoids
    // dividing by zero.
    if (angle == 0.0f) return to;
    // The fraction of the arc to cover: a 30 degree step over a 90 degree gap gives 1/3. The cap
    // at 1 prevents overshoot.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // The absolute value makes q and -q count as the same rotation, and the cap keeps acos in its
    // domain.
    const float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    // The dot product is the cosine of half the angle, hence the doubling. The epsilon makes gaps
    // below about 0.16 degrees read as 0.
    return dot > 1.0f - kEpsilon ? 0.0f : Mathf::Acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    const float mag = Mathf::Sqrt(Dot(q, q));
    if (mag < Mathf::Epsilon) return identity;
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

// Applies the same 3x3 as Matrix4x4::Rotate without building a matrix, so the two must stay in
// step. It expects a unit quaternion and does not normalise.
Vector3 operator*(const Quaternion& q, const Vector3& v) {
    const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    return {(1.0f - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
            (xy + wz) * v.x + (1.0f - (xx + zz)) * v.y + (yz - wx) * v.z,
            (xz - wy) * v.x + (yz + wx) * v.y + (1.0f - (xx + yy)) * v.z};
}

std::ostream& operator<<(std::ostream& os, const Quaternion& q) {
    return os << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

}  // namespace engine
