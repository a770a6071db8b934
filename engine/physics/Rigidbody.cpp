/*
 * Keeps a body's settings and passes changes on to PhysicsWorld while the body is in it, which a
 * non-null proxy_ marks. Enabling adds the body to the world, and disabling or destroying takes it
 * out. Velocity has two homes: the world's value counts for a dynamic body in the world, the
 * stored fields for a kinematic or outside one. Pose is read from the transform, and a direct pose
 * change is followed by a teleport so the world catches up.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/assets/Registration.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

ENGINE_COMPONENT(Rigidbody);

namespace {
constexpr float kMinimumMass = 1e-7f;
}

Rigidbody::~Rigidbody() {
    // OnEnable handed the world a reference to this object, so a body still registered has to
    // leave before its memory goes.
    if (proxy_) PhysicsWorld::Get().RemoveBody(*this);
}

void Rigidbody::SetMass(float mass) {
    // NaN fails the comparison and infinity fails isfinite, so both end at the minimum, just like
    // zero or a negative mass.
    mass_ = (mass > kMinimumMass && std::isfinite(mass)) ? mass : kMinimumMass;
    if (proxy_) PhysicsWorld::Get().BodyChanged(*this);
}

void Rigidbody::SetDrag(float drag) { drag_ = drag; }

void Rigidbody::SetAngularDrag(float drag) { angularDrag_ = drag; }

void Rigidbody::SetUseGravity(bool use) {
    if (useGravity_ == use) return;
    useGravity_ = use;
    if (proxy_) PhysicsWorld::Get().BodyChanged(*this);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (isKinematic_ == kinematic) return;
    // Read before the flag flips: from then on velocity() and angularVelocity() answer from these
    // fields instead of asking the world.
    if (proxy_ && !isKinematic_) {
        // Keep the motion so that turning the body dynamic again later starts from rest, as set.
        velocity_ = PhysicsWorld::Get().Velocity(*this);
        angularVelocity_ = PhysicsWorld::Get().AngularVelocity(*this);
    }
    isKinematic_ = kinematic;
    if (proxy_) PhysicsWorld::Get().BodyChanged(*this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    if (proxy_) PhysicsWorld::Get().BodyChanged(*this);
}

Vector3 Rigidbody::velocity() const {
    return proxy_ && !isKinematic_ ? PhysicsWorld::Get().Velocity(*this) : velocity_;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    velocity_ = velocity;
    // The field above is written in every case, so a velocity set on a kinematic or outside body
    // can still be read back.
    if (proxy_ && !isKinematic_) PhysicsWorld::Get().SetVelocity(*this, velocity);
}

Vector3 Rigidbody::angularVelocity() const {
    return proxy_ && !isKinematic_ ? PhysicsWorld::Get().AngularVelocity(*this) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    angularVelocity_ = velocity;
    if (proxy_ && !isKinematic_) PhysicsWorld::Get().SetAngularVelocity(*this, velocity);
}

Vector3 Rigidbody::position() const { return transform()->position(); }

void Rigidbody::SetPosition(const Vector3& position) {
    transform()->SetPosition(position);
    // The transform comes first, because Teleport is given only the body and no pose.
    if (proxy_) PhysicsWorld::Get().Teleport(*this);
}

Quaternion Rigidbody::rotation() const { return transform()->rotation(); }

void Rigidbody::SetRotation(const Quaternion& rotation) {
    transform()->SetRotation(rotation);
    if (proxy_) PhysicsWorld::Get().Teleport(*this);
}

void Rigidbody::MovePosition(const Vector3& position) {
    if (proxy_ && isKinematic_) {
        // MoveTo takes a whole pose, so the half not being moved is filled in from the transform
        // as it is now.
        PhysicsWorld::Get().MoveTo(*this, position, transform()->rotation());
    } else {
        SetPosition(position);
    }
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    if (proxy_ && isKinematic_) {
        PhysicsWorld::Get().MoveTo(*this, transform()->position(), rotation);
    } else {
        SetRotation(rotation);
    }
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (proxy_ && !isKinematic_) PhysicsWorld::Get().AddForce(*this, force, mode);
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    AddForce(transform()->TransformDirection(force), mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (proxy_ && !isKinematic_) PhysicsWorld::Get().AddTorque(*this, torque, mode);
}

void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    if (!proxy_ || isKinematic_) return;
    const Vector3 centre = transform()->position();
    // Example: blast at (0, 0, 0), modifier 3, radius 10, force 100, body at (4, 0, 0). The origin
    // drops to (0, -3, 0), the offset is (4, 3, 0) and the distance 5, so falloff is 0.5 and the
    // push is (40, 30, 0).
    const Vector3 origin = explosionPosition - Vector3::up * upwardsModifier;
    const Vector3 offset = centre - origin;
    const float distance = offset.magnitude();
    // Range is measured from the real blast position, not the lowered one, so the modifier doesn't
    // change which bodies are reached.
    if (explosionRadius > 0.0f && Vector3::Distance(centre, explosionPosition) > explosionRadius) return;
    // The lowered origin can lie farther away than the radius even for a body in range; the cap
    // then gives no push instead of a negative one, which would pull.
    const float falloff = explosionRadius > 0.0f ? 1.0f - std::fmin(distance / explosionRadius, 1.0f) : 1.0f;
    // A body at the centre itself is pushed straight up.
    const Vector3 direction = distance > 1e-5f ? offset / distance : Vector3::up;
    PhysicsWorld::Get().AddForce(*this, direction * (explosionForce * falloff), mode);
}

void Rigidbody::Sleep() {
    sleeping_ = true;
    if (proxy_) PhysicsWorld::Get().SetSleeping(*this, true);
}

void Rigidbody::WakeUp() {
    sleeping_ = false;
    if (proxy_) PhysicsWorld::Get().SetSleeping(*this, false);
}

bool Rigidbody::IsSleeping() const {
    // The world decides for a dynamic body in it; otherwise the answer is whatever Sleep or WakeUp
    // last stored.
    return proxy_ && !isKinematic_ ? PhysicsWorld::Get().IsSleeping(*this) : sleeping_;
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().AddBody(*this); }

void Rigidbody::OnDisable() { PhysicsWorld::Get().RemoveBody(*this); }

void Rigidbody::OnDestroy() { PhysicsWorld::Get().RemoveBody(*this); }

}  // namespace engine
