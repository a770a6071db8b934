/*
 * Keeps the joint's presence in the physics world in step with the component's life: enabling adds
 * it, disabling or destroying takes it out, and a non-null proxy_ marks it as present there.
 */
#include "engine/physics/CharacterJoint.h"

#include "engine/assets/Registration.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

ENGINE_COMPONENT(CharacterJoint);

CharacterJoint::~CharacterJoint() {
    if (proxy_) PhysicsWorld::Get().RemoveJoint(*this);
}

void CharacterJoint::Rebuild() {
    // Cleared even without a proxy, so a joint that broke earlier can hold again.
    broken_ = false;
    if (proxy_) {
        PhysicsWorld::Get().RemoveJoint(*this);
        PhysicsWorld::Get().AddJoint(*this);
    }
}

bool CharacterJoint::isConnected() const { return proxy_ && !broken_ && PhysicsWorld::Get().JointConnected(*this); }

void CharacterJoint::OnEnable() { PhysicsWorld::Get().AddJoint(*this); }

void CharacterJoint::OnDisable() { PhysicsWorld::Get().RemoveJoint(*this); }

void CharacterJoint::OnDestroy() { PhysicsWorld::Get().RemoveJoint(*this); }

}  // namespace engine
