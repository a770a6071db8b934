#pragma once
// A sphere collider around `center`; its radius scales with the largest axis of the object's scale.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    [[nodiscard]] ColliderShape worldShape() const override;

    [[nodiscard]] float radius() const { return radius_; }
    // Growing the radius at run time reports the colliders it now reaches on the next step.
    void SetRadius(float radius);

    template <class V>
    void Fields(V& v) {
        Collider::Fields(v);
        v("radius", radius_);
    }

private:
    float radius_ = 0.5f;
};

}  // namespace engine
