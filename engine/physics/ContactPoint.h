#pragma once
// One point of a contact between two colliders.

#include "engine/math/Vector3.h"

namespace engine {

class Collider;

struct ContactPoint {
    Vector3 point;
    // Points from the other collider toward the receiver's collider.
    Vector3 normal;
    // Negative while the shapes overlap.
    float separation = 0.0f;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

}  // namespace engine
