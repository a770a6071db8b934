/*
 * Collects the placement for one request and puts it on an object in Apply. Each setter stores its
 * value and raises a flag, because a zero vector or a null parent is a real value and cannot stand
 * for unset. The setters return the object itself, so calls chain. Apply works in a fixed order,
 * so of two overlapping values the later one in that order wins, whatever order they were set in.
 */
#pragma once
// How a handed-out object is placed; each value applies only when it was set.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Vornay {

class PooledObjectSettings {
public:
    // Not explicit, so a bool converts to settings. By default the object is activated and its own
    // active state decides whether it is free.
    PooledObjectSettings(bool activate = true, bool useActiveOnHierarchy = false)
        : activate_(activate), useActiveOnHierarchy_(useActiveOnHierarchy) {}

    PooledObjectSettings& SetActivate(bool v) { activate_ = v; return *this; }
    PooledObjectSettings& SetUseActiveOnHierarchy(bool v) { useActiveOnHierarchy_ = v; return *this; }
    PooledObjectSettings& SetPosition(const engine::Vector3& v) { position_ = v; applyPosition_ = true; return *this; }
    // Applied after the world position, so it wins when both are set.
    PooledObjectSettings& SetLocalPosition(const engine::Vector3& v) { localPosition_ = v; applyLocalPosition_ = true; return *this; }
    PooledObjectSettings& SetEulerRotation(const engine::Vector3& v) { eulerRotation_ = v; applyEulerRotation_ = true; return *this; }
    PooledObjectSettings& SetLocalEulerRotation(const engine::Vector3& v) { localEulerRotation_ = v; applyLocalEulerRotation_ = true; return *this; }
    // Overrides both Euler forms, which are applied earlier.
    PooledObjectSettings& SetRotation(const engine::Quaternion& q) { rotation_ = q; applyRotation_ = true; return *this; }
    PooledObjectSettings& SetLocalRotation(const engine::Quaternion& q) { localRotation_ = q; applyLocalRotation_ = true; return *this; }
    PooledObjectSettings& SetLocalScale(const engine::Vector3& v) { localScale_ = v; applyLocalScale_ = true; return *this; }
    PooledObjectSettings& SetLocalScale(float f) { return SetLocalScale(engine::Vector3(f, f, f)); }
    // A null parent still raises the flag, which differs from never calling this.
    PooledObjectSettings& SetParrent(engine::Transform* t) { parrent_ = t; applyParrent_ = true; return *this; }

    [[nodiscard]] bool activate() const { return activate_; }
    [[nodiscard]] bool useActiveOnHierarchy() const { return useActiveOnHierarchy_; }

    // Parent (keeping the world placement), position, local position, Euler angles, local Euler
    // angles, rotation, local rotation, local scale; then the active state.
    void Apply(engine::GameObject* go) const;

private:
    bool activate_;
    bool useActiveOnHierarchy_;
    // These hold no meaning until the matching flag below is true.
    engine::Vector3 position_, localPosition_, eulerRotation_, localEulerRotation_, localScale_;
    engine::Quaternion rotation_, localRotation_;
    engine::Ref<engine::Transform> parrent_;
    bool applyPosition_ = false, applyLocalPosition_ = false, applyEulerRotation_ = false,
         applyLocalEulerRotation_ = false, applyRotation_ = false, applyLocalRotation_ = false,
         applyLocalScale_ = false, applyParrent_ = false;
};

}  // namespace Vornay
