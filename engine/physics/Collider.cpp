/*
 * Connects a collider component to the physics world and answers questions about this one
 * collider. Enabling adds it to the world, disabling or destroying removes it, and edits in
 * between are passed on only while proxy_ is set. The geometric answers come from worldShape(),
 * built anew by the subclass on each call.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::~Collider() {
    if (proxy_) PhysicsWorld::Get().RemoveCollider(*this);
}

void Collider::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Stored before the engine is told, so IsEnabledSelf() already gives the new state during the
    // callback.
    enabled_ = enabled;
    Engine::Get().OnComponentEnabledChanged(this);
}

void Collider::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (proxy_) PhysicsWorld::Get().ColliderChanged(*this);
}

Bounds Collider::bounds() const {
    if (!isActiveAndEnabled()) return {};
    return worldShape().bounds();
}

Rigidbody* Collider::attachedRigidbody() const {
    // Starts at the collider's own object, so a body there wins over one on an ancestor.
    for (Transform* t = transform(); t; t = t->parent()) {
        if (auto* body = t->gameObject()->GetComponent<Rigidbody>()) return body;
    }
    return nullptr;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const {
    if (!isActiveAndEnabled()) return false;
    float distance = 0.0f;
    Vector3 point;
    Vector3 normal;
    // Radius 0 makes the cast a plain ray; on a miss hitInfo keeps its previous contents.
    if (!worldShape().Cast(ray.origin(), ray.direction(), 0.0f, maxDistance, distance, point, normal)) return false;
    hitInfo.point = point;
    hitInfo.normal = normal;
    hitInfo.distance = distance;
    hitInfo.collider = const_cast<Collider*>(this);
    return true;
}

Vector3 Collider::ClosestPoint(const Vector3& position) const { return worldShape().ClosestPoint(position); }

Vector3 Collider::ClosestPointOnBounds(const Vector3& position) const { return bounds().ClosestPoint(position); }

void Collider::OnEnable() { PhysicsWorld::Get().AddCollider(*this); }

void Collider::OnDisable() { PhysicsWorld::Get().RemoveCollider(*this); }

void Collider::OnDestroy() { PhysicsWorld::Get().RemoveCollider(*this); }

}  // namespace engine
