/*
 * Keeps a capsule's radius, height and axis, and derives from them a world-space segment with a
 * radius around it.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Registration.h"
#include "engine/core/Transform.h"

namespace engine {

ENGINE_COMPONENT(CapsuleCollider);

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    direction_ = std::clamp(direction, 0, 2);
    ShapeChanged();
}

ColliderShape CapsuleCollider::worldShape() const {
    const Transform* t = transform();
    const Vector3 scale = t->lossyScale();
    const int axis = std::clamp(direction_, 0, 2);
    const float along = std::fabs(scale[axis]);
    // The larger scale of the two cross axes sets the radius; for axis 1 these are 2 and 0.
    const float across = std::max(std::fabs(scale[(axis + 1) % 3]), std::fabs(scale[(axis + 2) % 3]));
    ColliderShape s;
    s.type = ColliderShape::Type::Capsule;
    s.center = t->TransformPoint(center_);
    s.rotation = t->rotation();
    s.radius = std::fabs(radius_) * across;
    // A height below the diameter collapses the segment to a point, leaving a sphere. Radius 0.5
    // and height 2 on axis 1 at scale (1, 3, 2) give radius 1, half height 3 and ends 2 from the
    // centre.
    const float halfHeight = std::max(std::fabs(height_) * along * 0.5f, s.radius);
    Vector3 localAxis;
    localAxis[axis] = 1.0f;
    const Vector3 offset = s.rotation * localAxis * (halfHeight - s.radius);
    s.pointA = s.center - offset;
    s.pointB = s.center + offset;
    return s;
}

}  // namespace engine
