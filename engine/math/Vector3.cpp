/*
 * Holds the longer Vector3 operations: angles, projections, steps toward a target and building
 * perpendicular axes. SlerpUnclamped and RotateTowards split a vector into direction and length,
 * turn the direction with TurnUnit and change the length separately. TurnUnit and OrthoNormalize
 * fall back on AnyPerpendicular when their input does not define a plane. SmoothDamp and
 * OrthoNormalize write results back through their reference parameters.
 */
#include "engine/math/Vector3.h"

#include <ostream>
#include <stdexcept>

namespace engine {

namespace {

// Some unit vector perpendicular to the unit vector d.
Vector3 AnyPerpendicular(const Vector3& d) {
    Vector3 p = Vector3::Cross(d, Vector3::up);
    // When d lies almost along up, the first cross product nearly vanishes; right is then far from
    // parallel to d.
    if (p.sqrMagnitude() < 1e-6f) p = Vector3::Cross(d, Vector3::right);
    return p.normalized();
}

// Turns the unit vector from toward the unit vector to by `angle` radians (may exceed their angle).
Vector3 TurnUnit(const Vector3& from, const Vector3& to, float dot, float angle) {
    // Removing the part along from leaves the direction of the turn, at right angles to it.
    Vector3 relative = to - from * dot;
    // Equal or opposite vectors leave almost nothing here, so any perpendicular axis serves.
    if (relative.sqrMagnitude() < 1e-12f) relative = AnyPerpendicular(from);
    relative.Normalize();
    // A point on the unit circle through both vectors: from (1, 0, 0) toward (0, 1, 0), a quarter
    // turn gives (0, 1, 0).
    return from * Mathf::Cos(angle) + relative * Mathf::Sin(angle);
}

}  // namespace

float& Vector3::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        default: throw std::out_of_range("Invalid Vector3 index!");
    }
}

float Vector3::operator[](int index) const { return const_cast<Vector3&>(*this)[index]; }

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 d = target - current;
    const float sqDist = d.sqrMagnitude();
    // Handles arrival and, for equal points, keeps the later division from seeing zero. Negative
    // deltas move away.
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
    const float dist = Mathf::Sqrt(sqDist);
    return current + d / dist * maxDistanceDelta;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    const float denominator = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    // A vector with almost no length has no usable direction, so the angle is 0.
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return Mathf::Acos(dot) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // axis decides which side is positive: (1, 0, 0) to (0, 1, 0) gives +90 about (0, 0, 1) and
    // -90 about its opposite.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::ClampMagnitude(const Vector3& vector, float maxLength) {
    const float sqrMag = vector.sqrMagnitude();
    if (sqrMag > maxLength * maxLength) {
        const float mag = Mathf::Sqrt(sqrMag);
        return vector / mag * maxLength;
    }
    return vector;
}

Vector3 Vector3::Project(const Vector3& vector, const Vector3& onNormal) {
    const float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < Mathf::Epsilon) return zero;
    // Dividing by the squared length means onNormal need not be unit length: (2, 3, 0) onto (0, 2,
    // 0) gives (0, 3, 0).
    return onNormal * (Dot(vector, onNormal) / sqrMag);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) {
    const float sqrMag = Dot(planeNormal, planeNormal);
    // Returns the whole vector where Project returns zero, so the two parts still add up to the
    // input.
    if (sqrMag < Mathf::Epsilon) return vector;
    return vector - planeNormal * (Dot(vector, planeNormal) / sqrMag);
}

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    const float magA = a.magnitude();
    const float magB = b.magnitude();
    // Without a direction on both sides there is no arc, so a straight line is used.
    if (magA < kEpsilon || magB < kEpsilon) return LerpUnclamped(a, b, t);
    const Vector3 da = a / magA;
    const Vector3 db = b / magB;
    const float dot = Mathf::Clamp(Dot(da, db), -1.0f, 1.0f);
    Vector3 direction;
    // For almost parallel directions the arc is practically a line, and the perpendicular part
    // would be mostly rounding error.
    if (dot > 1.0f - 1e-6f) {
        direction = LerpUnclamped(da, db, t).normalized();
    } else {
        direction = TurnUnit(da, db, dot, Mathf::Acos(dot) * t);
    }
    // Length is interpolated apart from direction: lengths 2 and 4 at t = 0.5 give 3.
    return direction * Mathf::LerpUnclamped(magA, magB, t);
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    const float magC = current.magnitude();
    const float magT = target.magnitude();
    // A zero-length vector cannot be turned, so only maxMagnitudeDelta limits this step.
    if (magC < kEpsilon || magT < kEpsilon) return MoveTowards(current, target, maxMagnitudeDelta);
    const Vector3 dc = current / magC;
    const Vector3 dt = target / magT;
    const float dot = Mathf::Clamp(Dot(dc, dt), -1.0f, 1.0f);
    const float angle = Mathf::Acos(dot);
    // Assumes the turn reaches the target; the branch below replaces this when the allowed step is
    // smaller than the angle.
    Vector3 direction = dt;
    if (maxRadiansDelta < angle) {
        // A negative delta turns away, but never past the opposite direction.
        const float turn = Mathf::Max(maxRadiansDelta, angle - Mathf::PI);
        // With 30 degrees between the vectors, the limit above is -150 degrees, exactly opposite
        // dt. Almost equal directions give no plane to turn in, so dc is kept.
        direction = angle > 1e-6f ? TurnUnit(dc, dt, dot, turn) : dc;
    }
    return direction * Mathf::MoveTowards(magC, magT, maxMagnitudeDelta);
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& targetIn, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    // Keeps the division below finite for a zero smoothTime.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - targetIn;
    const float maxChange = maxSpeed * smoothTime;
    const float sqrMag = change.sqrMagnitude();
    if (sqrMag > maxChange * maxChange) change = change / Mathf::Sqrt(sqrMag) * maxChange;
    // When the gap was shortened, the spring aims at this nearer point instead of targetIn.
    const Vector3 target = current - change;
    // Uses the incoming velocity, so it has to come before the update on the next line.
    const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    Vector3 output = target + (change + temp) * exp;
    // Never overshoot the target.
    if (Dot(targetIn - current, output - targetIn) > 0.0f) {
        // Landing exactly on the target with zero velocity makes the next step start at rest.
        output = targetIn;
        currentVelocity = zero;
    }
    return output;
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
    normal.Normalize();
    // normal comes first because the other axes are fitted to it; a zero one is replaced by
    // forward.
    if (normal == zero) normal = forward;
    // Takes away the part along normal. This works only because normal already has unit length.
    tangent = tangent - normal * Dot(tangent, normal);
    tangent.Normalize();
    // tangent was zero or parallel to normal, so any perpendicular will do.
    if (tangent == zero) tangent = AnyPerpendicular(normal);
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent, Vector3& binormal) {
    OrthoNormalize(normal, tangent);
    // Needs the finished normal and tangent from the call above. What is left keeps the side
    // binormal was on, so the handedness of the input survives.
    binormal = binormal - normal * Dot(binormal, normal) - tangent * Dot(binormal, tangent);
    binormal.Normalize();
    // A binormal lying in the plane of the other two has no side to keep, so the cross product
    // chooses one.
    if (binormal == zero) binormal = Cross(normal, tangent);
}

std::ostream& operator<<(std::ostream& os, const Vector3& v) {
    return os << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

}  // namespace engine
