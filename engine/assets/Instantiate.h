#pragma once
// Cloning of object trees: templates (prefab contents) or live objects. Clones are named like the
// original plus "(Clone)"; references inside the tree point into the clone, others stay.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

// Clones the component's object and returns the matching component of the clone.
template <class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(const T* original, Transform* parent = nullptr, bool worldPositionStays = false) {
    if (!original) return nullptr;
    const GameObject* source = original->gameObject();
    GameObject* clone = Instantiate(source, parent, worldPositionStays);
    if (!clone) return nullptr;
    const auto& from = source->components();
    const auto& to = clone->components();
    for (std::size_t i = 0; i < from.size() && i < to.size(); ++i) {
        if (from[i] == original) return dynamic_cast<T*>(to[i]);
    }
    return clone->GetComponent<T>();
}

template <class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(const T* original, const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr) {
    T* c = Instantiate(original, parent, false);
    if (c) c->transform()->SetPositionAndRotation(position, rotation);
    return c;
}

}  // namespace engine
