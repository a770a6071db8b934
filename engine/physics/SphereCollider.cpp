/*
 * Turns the object-space centre and radius into a world-space sphere, computed afresh from the
 * transform on each call.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Registration.h"
#include "engine/core/Transform.h"

namespace engine {

ENGINE_COMPONENT(SphereCollider);

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

ColliderShape SphereCollider::worldShape() const {
    const Transform* t = transform();
    const Vector3 scale = t->lossyScale();
    ColliderShape s;
    s.type = ColliderShape::Type::Sphere;
    s.center = t->TransformPoint(center_);
    s.rotation = t->rotation();
    // Absolute values keep mirrored scales positive: radius 0.5 under scale (1, -3, 2) gives 1.5.
    s.radius = std::fabs(radius_) * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return s;
}

}  // namespace engine
