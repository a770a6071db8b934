#pragma once
// The result of a navigation mesh query.

#include "engine/math/Vector3.h"

namespace engine {

struct NavMeshHit {
    Vector3 position = Vector3::positiveInfinity;
    Vector3 normal = Vector3::zero;
    float distance = Mathf::Infinity;
    // The area bit of the polygon that was found.
    int mask = 0;
    bool hit = false;
};

}  // namespace engine
