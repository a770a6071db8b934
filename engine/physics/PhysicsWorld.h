#pragma once
// The physics service: one Bullet world stepped at the fixed step, kept in step with the
// colliders, bodies and joints of the scene, and the source of trigger and collision messages.
// Components talk to it; game code uses Physics, Collider and Rigidbody instead.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class CharacterJoint;
class Collider;
class Rigidbody;

class PhysicsWorld final : public EngineSystem {
public:
    static PhysicsWorld& Get();
    ~PhysicsWorld() override;

    // Before navigation and animation in the fixed step (they run after it in the frame anyway).
    [[nodiscard]] int order() const override { return -100; }
    void OnFixedStep() override;
    void OnReset() override;

    // Components join when enabled and leave silently when disabled or destroyed.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void ColliderChanged(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void BodyChanged(Rigidbody& body);
    void AddJoint(CharacterJoint& joint);
    void RemoveJoint(CharacterJoint& joint);
    [[nodiscard]] bool JointConnected(const CharacterJoint& joint) const;

    // Body state while it is in the world.
    [[nodiscard]] Vector3 Velocity(const Rigidbody& body) const;
    void SetVelocity(Rigidbody& body, const Vector3& velocity);
    [[nodiscard]] Vector3 AngularVelocity(const Rigidbody& body) const;
    void SetAngularVelocity(Rigidbody& body, const Vector3& velocity);
    void AddForce(Rigidbody& body, const Vector3& force, ForceMode mode);
    void AddTorque(Rigidbody& body, const Vector3& torque, ForceMode mode);
    void MoveTo(Rigidbody& body, const Vector3& position, const Quaternion& rotation);
    void Teleport(Rigidbody& body);
    void SetSleeping(Rigidbody& body, bool sleeping);
    [[nodiscard]] bool IsSleeping(const Rigidbody& body) const;

    // Queries (see Physics).
    bool Raycast(const Vector3& origin, const Vector3& direction, float castRadius, float maxDistance, LayerMask mask,
                 QueryTriggerInteraction triggers, RaycastHit* nearest, std::vector<RaycastHit>* all);
    void OverlapSphere(const Vector3& position, float radius, LayerMask mask, QueryTriggerInteraction triggers,
                       std::vector<Collider*>& out);
    void SyncTransforms();

    // Settings are read from the physics settings asset on first use and again after a reset.
    [[nodiscard]] Vector3 gravity();
    void SetGravity(const Vector3& gravity);
    [[nodiscard]] bool queriesHitTriggers();
    void SetQueriesHitTriggers(bool hit);
    [[nodiscard]] bool LayersCollide(int a, int b);
    void SetLayersCollide(int a, int b, bool collide);

    // Counts for tests and benchmarks.
    [[nodiscard]] std::size_t colliderCount() const;
    [[nodiscard]] std::size_t bodyCount() const;

private:
    PhysicsWorld();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
