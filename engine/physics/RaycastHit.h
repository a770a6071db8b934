#pragma once
// What a ray or sphere cast hit: where, the surface normal there, how far along the cast, and what.

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    // Valid for the frame of the query; keep a Ref for longer.
    Collider* collider = nullptr;

    // The collider's transform, or the attached rigid body's when there is one, so a hit on
    // a child part names the body it moves.
    [[nodiscard]] Transform* transform() const;
    [[nodiscard]] Rigidbody* rigidbody() const;
};

}  // namespace engine
