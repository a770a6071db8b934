/*
 * Finds free components by the active flag of their game objects, so a user gives one back simply
 * by deactivating its object.
 */
#pragma once
// A minimal growing pool of components: hands out the first inactive one, else makes another.

#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Vornay {

template <class T>
class RuntimeGenericPool {
public:
    RuntimeGenericPool(engine::GameObject* templateObject, int count, engine::Transform* parent = nullptr)
        : template_(templateObject), parent_(parent) {
        for (int i = 0; i < count; ++i) {
            // Copies must start inactive, or GetComponent would pass them over as taken.
            if (T* t = Make()) t->gameObject()->SetActive(false);
        }
    }

    T* GetComponent() {
        for (auto& c : pooledComponents) {
            T* t = c.Get();
            // Destroyed components read as null and are skipped.
            if (t && !t->gameObject()->activeSelf()) {
                t->gameObject()->SetActive(true);
                return t;
            }
        }
        T* t = Make();
        // A copy of an inactive template may start inactive; left so, the next call would hand it
        // out again.
        if (t) t->gameObject()->SetActive(true);
        return t;
    }

    std::vector<engine::Ref<T>> pooledComponents;

private:
    T* Make() {
        engine::GameObject* source = template_.Get();
        if (!source) return nullptr;
        engine::GameObject* go = engine::Instantiate(source, parent_.Get());
        T* t = go ? go->GetComponent<T>() : nullptr;
        if (t) pooledComponents.emplace_back(t);
        return t;
    }

    engine::Ref<engine::GameObject> template_;
    engine::Ref<engine::Transform> parent_;
};

}  // namespace Vornay
