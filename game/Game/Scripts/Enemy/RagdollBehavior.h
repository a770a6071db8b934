#pragma once
// A body's physics parts held frozen or let loose (declared here until the enemies land).

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Vornay {

class RagdollBehavior {
public:
    void Initialise(engine::Transform* ragdollParentTransform) {}
    void Activate() {}
    void ActivateWithForce(const engine::Vector3& point, float force, float radius) {}
    void Disable() {}
};

}  // namespace Vornay
