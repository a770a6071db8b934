#pragma once
// A rigid body: the simulation moves a dynamic body and writes its pose back to the transform; a
// kinematic body follows its transform and only pushes and detects. The colliders on its object
// and on children without a body of their own move with it.

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CollisionDetectionMode.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/physics/RigidbodyInterpolation.h"

namespace engine {

namespace physics_detail {
struct BodyProxy;
}

class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    [[nodiscard]] float mass() const { return mass_; }
    // Values at or below zero are kept at a small positive mass, so forces never divide by zero.
    void SetMass(float mass);
    [[nodiscard]] float drag() const { return drag_; }
    void SetDrag(float drag);
    [[nodiscard]] float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    [[nodiscard]] bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    [[nodiscard]] bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    [[nodiscard]] RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);
    [[nodiscard]] RigidbodyInterpolation interpolation() const { return interpolation_; }
    void SetInterpolation(RigidbodyInterpolation interpolation) { interpolation_ = interpolation; }
    [[nodiscard]] CollisionDetectionMode collisionDetectionMode() const { return collisionDetectionMode_; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode) { collisionDetectionMode_ = mode; }

    // World units per second; a kinematic body keeps what was set.
    [[nodiscard]] Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);
    // Radians per second.
    [[nodiscard]] Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& velocity);

    // The body's pose in the world; setting it teleports the body and its transform.
    [[nodiscard]] Vector3 position() const;
    void SetPosition(const Vector3& position);
    [[nodiscard]] Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    // A kinematic body moves there during the next step, pushing what is in the way; a dynamic
    // body is placed there.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    // Forces are gathered and applied by the next physics step; kinematic bodies ignore them.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // A push away from `explosionPosition` that falls off linearly to zero at `explosionRadius`
    // (a radius of 0 pushes at full strength at any distance); `upwardsModifier` lowers the
    // apparent centre so that bodies are also lifted.
    void AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    void Sleep();
    void WakeUp();
    [[nodiscard]] bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        v("mass", mass_);
        v("drag", drag_);
        v("angularDrag", angularDrag_);
        v("useGravity", useGravity_);
        v("isKinematic", isKinematic_);
        v("interpolation", interpolation_);
        v("collisionDetectionMode", collisionDetectionMode_);
        v("constraints", constraints_);
    }

private:
    friend class PhysicsWorld;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool sleeping_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
    CollisionDetectionMode collisionDetectionMode_ = CollisionDetectionMode::Discrete;
    // Kept while the body is outside the world (inactive object) and for kinematic bodies.
    Vector3 velocity_;
    Vector3 angularVelocity_;
    physics_detail::BodyProxy* proxy_ = nullptr;
};

}  // namespace engine
