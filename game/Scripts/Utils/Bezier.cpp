/*
 * Evaluates curves by nested linear interpolation, the cubic being a blend of two quadratics, and
 * estimates a cubic's length without sampling it.
 */
#include "game/Scripts/Utils/Bezier.h"

#include "engine/math/Mathf.h"

namespace Vornay {

using engine::Vector3;

Vector3 Bezier::EvaluateQuadratic(const Vector3& a, const Vector3& b, const Vector3& c, float t) {
    t = engine::Mathf::Clamp01(t);
    // The middle point only pulls the curve: values 0, 10, 0 at t = 0.5 give 5 and 5, hence 5.
    return Vector3::Lerp(Vector3::Lerp(a, b, t), Vector3::Lerp(b, c, t), t);
}

Vector3 Bezier::EvaluateCubic(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, float t) {
    t = engine::Mathf::Clamp01(t);
    return Vector3::Lerp(EvaluateQuadratic(a, b, c, t), EvaluateQuadratic(b, c, d, t), t);
}

float Bezier::AproximateLength(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3) {
    const float chord = Vector3::Distance(p3, p0);
    const float polygon = Vector3::Distance(p1, p0) + Vector3::Distance(p2, p1) + Vector3::Distance(p3, p2);
    // The chord is never longer than the curve and the polygon never shorter. With a chord of 4
    // and sides 3, 4, 3 the result is 7.
    return (chord + polygon) * 0.5f;
}

float Bezier::AproximateLength(const std::vector<Vector3>& points) {
    if (points.size() < 4) return 0.0f;
    return AproximateLength(points[0], points[1], points[2], points[3]);
}

}  // namespace Vornay
