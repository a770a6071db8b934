#pragma once
// A ragdoll joint: holds this object's rigid body to `connectedBody` (or to the world when none) at
// `anchor`, letting it twist about `axis` between the twist limits and swing about `swingAxis` and
// the axis normal to both within the swing limits. The bodies it joins never collide with each other.

#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SoftJointLimit.h"

namespace engine {

namespace physics_detail {
struct JointProxy;
}

class CharacterJoint : public Component {
public:
    ~CharacterJoint() override;

    Ref<Rigidbody> connectedBody;
    // In this object's local space.
    Vector3 anchor;
    Vector3 axis{1.0f, 0.0f, 0.0f};
    Vector3 swingAxis{0.0f, 1.0f, 0.0f};
    SoftJointLimit lowTwistLimit{-20.0f, 0.0f, 0.0f};
    SoftJointLimit highTwistLimit{70.0f, 0.0f, 0.0f};
    SoftJointLimit swing1Limit{40.0f, 0.0f, 0.0f};
    SoftJointLimit swing2Limit{40.0f, 0.0f, 0.0f};
    bool enableCollision = false;
    float breakForce = std::numeric_limits<float>::infinity();
    float breakTorque = std::numeric_limits<float>::infinity();

    // The joint is rebuilt from the fields above at the next step (call after changing them).
    void Rebuild();
    // True while the joint holds its bodies: false before the first step, while neither body is
    // dynamic (a frozen ragdoll) and once broken.
    [[nodiscard]] bool isConnected() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnAfterFieldsRead() override { Rebuild(); }

    template <class V>
    void Fields(V& v) {
        v("connectedBody", connectedBody);
        v("anchor", anchor);
        v("axis", axis);
        v("swingAxis", swingAxis);
        v("lowTwistLimit", lowTwistLimit);
        v("highTwistLimit", highTwistLimit);
        v("swing1Limit", swing1Limit);
        v("swing2Limit", swing2Limit);
        v("enableCollision", enableCollision);
        v("breakForce", breakForce);
        v("breakTorque", breakTorque);
    }

private:
    friend class PhysicsWorld;
    physics_detail::JointProxy* proxy_ = nullptr;
    bool broken_ = false;
};

}  // namespace engine
