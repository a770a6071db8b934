#pragma once
// A contact between two non-trigger colliders as one side sees it (OnCollisionEnter/Stay/Exit).

#include <vector>

#include "engine/physics/ContactPoint.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

class Collision {
public:
    // The other side.
    [[nodiscard]] Collider* collider() const { return collider_; }
    [[nodiscard]] Rigidbody* rigidbody() const { return rigidbody_; }
    [[nodiscard]] GameObject* gameObject() const;
    [[nodiscard]] Transform* transform() const;
    // The other side's velocity relative to the receiver's at the time of the contact.
    [[nodiscard]] const Vector3& relativeVelocity() const { return relativeVelocity_; }
    // Empty for exits.
    [[nodiscard]] const std::vector<ContactPoint>& contacts() const { return contacts_; }
    [[nodiscard]] int contactCount() const { return static_cast<int>(contacts_.size()); }
    [[nodiscard]] const ContactPoint& GetContact(int index) const {
        return contacts_.at(static_cast<std::size_t>(index));
    }

private:
    friend class PhysicsWorld;
    Collider* collider_ = nullptr;
    Rigidbody* rigidbody_ = nullptr;
    Vector3 relativeVelocity_;
    std::vector<ContactPoint> contacts_;
};

}  // namespace engine
