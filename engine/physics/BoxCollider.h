#pragma once
// A box collider: `size` along the object's local axes around `center`, scaled with the object.

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    [[nodiscard]] ColliderShape worldShape() const override;

    // Full edge lengths in local space.
    [[nodiscard]] const Vector3& size() const { return size_; }
    void SetSize(const Vector3& size);

    template <class V>
    void Fields(V& v) {
        Collider::Fields(v);
        v("size", size_);
    }

private:
    Vector3 size_ = Vector3::one;
};

}  // namespace engine
