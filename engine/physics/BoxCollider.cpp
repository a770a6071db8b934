/*
 * Turns a local box into its world-space shape and reports each SetSize call through ShapeChanged.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/assets/Registration.h"
#include "engine/core/Transform.h"

namespace engine {

ENGINE_COMPONENT(BoxCollider);

void BoxCollider::SetSize(const Vector3& size) {
    size_ = size;
    ShapeChanged();
}

ColliderShape BoxCollider::worldShape() const {
    const Transform* t = transform();
    const Vector3 scale = t->lossyScale();
    ColliderShape s;
    s.type = ColliderShape::Type::Box;
    s.center = t->TransformPoint(center_);
    s.rotation = t->rotation();
    // Absolute values keep the extents from going negative under mirroring: size 2 at scale -3
    // gives 3.
    s.halfExtents =
        Vector3{std::fabs(size_.x * scale.x), std::fabs(size_.y * scale.y), std::fabs(size_.z * scale.z)} * 0.5f;
    return s;
}

}  // namespace engine
