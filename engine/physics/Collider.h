#pragma once
// Base of the box, sphere and capsule colliders: a shape on an object that takes part in contacts,
// trigger messages and physics queries while it is enabled and its object is active.

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class Rigidbody;
struct RaycastHit;

namespace physics_detail {
struct ColliderProxy;
}

class Collider : public Component {
public:
    ~Collider() override;

    [[nodiscard]] bool enabled() const { return enabled_; }
    // A disabled collider leaves the world at once: its pairs end without exit messages and
    // enabling it again gives fresh enters.
    void SetEnabled(bool enabled);
    [[nodiscard]] bool IsEnabledSelf() const override { return enabled_; }

    // Triggers report overlaps (OnTrigger...) and never push anything.
    [[nodiscard]] bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);

    // The shape's centre in the object's local space.
    [[nodiscard]] const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center);

    // The shape in world space as the object's transform places and scales it now.
    [[nodiscard]] virtual ColliderShape worldShape() const = 0;

    // World-space box around the shape; empty (zero size at the origin) while the collider is
    // disabled or its object inactive, so callers never read stale bounds.
    [[nodiscard]] Bounds bounds() const;
    // The rigid body this collider moves with: one on its own object or the nearest ancestor.
    [[nodiscard]] Rigidbody* attachedRigidbody() const;

    // Casts against this collider alone; a ray starting inside it misses.
    bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const;
    // The point of the shape nearest to `position` (the position itself when inside).
    [[nodiscard]] Vector3 ClosestPoint(const Vector3& position) const;
    [[nodiscard]] Vector3 ClosestPointOnBounds(const Vector3& position) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        v("enabled", enabled_);
        v("isTrigger", isTrigger_);
        v("center", center_);
    }

protected:
    Collider() = default;
    // Subclasses call this when a size field changes at run time.
    void ShapeChanged();
    // Content may set fields before the object runs; shape changes then wait for OnEnable.
    void OnAfterFieldsRead() override { ShapeChanged(); }

    bool enabled_ = true;
    bool isTrigger_ = false;
    Vector3 center_ = Vector3::zero;

private:
    friend class PhysicsWorld;
    physics_detail::ColliderProxy* proxy_ = nullptr;
};

}  // namespace engine
