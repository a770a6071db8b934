#pragma once
// Quadratic and cubic curves by repeated interpolation, for tween paths and flights.

#include <vector>

#include "engine/math/Vector3.h"

namespace Vornay {

class Bezier {
public:
    static engine::Vector3 EvaluateQuadratic(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
                                             float t);
    static engine::Vector3 EvaluateCubic(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
                                         const engine::Vector3& d, float t);
    // Half of the chord plus the control polygon: close for gentle curves.
    static float AproximateLength(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2,
                                  const engine::Vector3& p3);
    // The first four points; fewer than four give 0.
    static float AproximateLength(const std::vector<engine::Vector3>& points);
};

}  // namespace Vornay
