#pragma once
// A body's physics parts (rigid bodies on the "Ragdoll" layer): frozen while the animator drives
// the body, loose when it dies. A plain object owned by the body that built it.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Vornay {

class RigidbodyCase {
public:
    RigidbodyCase(engine::Rigidbody* rigidbody, engine::Collider* collider) : rigidbody(rigidbody), collider(collider) {}

    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<engine::Collider> collider;

    // Kinematic, no gravity, asleep, collider off.
    void Disable();
    // Simulated, gravity on, awake, collider on.
    void Activate();
};

class RagdollBehavior {
public:
    static constexpr int RAGDOLL_LAYER = 14;

    std::vector<RigidbodyCase> rbCases;

    // Collects (and freezes) the parts among the active objects under the parent, itself included.
    void Initialise(engine::Transform* ragdollParentTransform);
    void Activate();
    void ActivateWithForce(const engine::Vector3& point, float force, float radius);
    // Freezes the parts that still exist.
    void Disable();
};

}  // namespace Vornay
