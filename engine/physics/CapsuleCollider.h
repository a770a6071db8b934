#pragma once
// A capsule collider: a cylinder with hemispherical ends along one local axis (`direction`:
// 0 = X, 1 = Y, 2 = Z); `height` is end to end and never less than the diameter in effect.

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    [[nodiscard]] ColliderShape worldShape() const override;

    [[nodiscard]] float radius() const { return radius_; }
    void SetRadius(float radius);
    [[nodiscard]] float height() const { return height_; }
    void SetHeight(float height);
    [[nodiscard]] int direction() const { return direction_; }
    // Values outside 0..2 are clamped.
    void SetDirection(int direction);

    template <class V>
    void Fields(V& v) {
        Collider::Fields(v);
        v("radius", radius_);
        v("height", height_);
        v("direction", direction_);
    }

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
