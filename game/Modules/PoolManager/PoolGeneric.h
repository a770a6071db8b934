/*
 * Mirrors a pool's object lists with lists of one component type, filled by the base class's
 * hooks. A component is stored at the index of its object, so a rebuilt object replaces its old
 * entry instead of adding another. The GetPooled methods do not read these lists: they take an
 * object from the base pool and look the component up on it. ForEach is the reader of the lists.
 */
#pragma once
// A pool that keeps the component of type T of each of its objects beside it.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "game/Modules/PoolManager/Pool.h"

namespace Vornay {

template <class T>
class PoolGeneric : public Pool {
public:
    PoolGeneric() = default;
    explicit PoolGeneric(const PoolSettings& settings) : Pool(settings) {}

    T* GetPooledComponent(bool activateObject = true) { return ComponentOf(GetPooledObject(activateObject)); }
    T* GetPooledComponent(const engine::Vector3& position, bool activateObject = true) {
        return ComponentOf(GetPooledObject(position, activateObject));
    }
    T* GetHierarchyPooledComponent(bool activateObject = true) { return ComponentOf(GetHierarchyPooledObject(activateObject)); }
    T* GetPooledComponent(const PooledObjectSettings& settings) { return ComponentOf(GetPooledObject(settings)); }

    // May return fewer than amount, since null results are left out. The settings should activate:
    // an object left inactive still counts as free, so the next turn could be given the same one.
    std::vector<T*> GetPooledComponents(int amount, const PooledObjectSettings& settings = PooledObjectSettings()) {
        std::vector<T*> out;
        for (int i = 0; i < amount; ++i) {
            if (T* t = GetPooledComponent(settings)) out.push_back(t);
        }
        return out;
    }

    // Visits free and handed-out components alike and skips destroyed ones. The callback must not
    // make the pool grow or clear, which would invalidate the iterators in use.
    void ForEach(const std::function<void(T*)>& callback) {
        for (auto& c : pooledComponents) {
            if (T* t = c.Get()) callback(t);
        }
        for (auto& list : multiPooledComponents) {
            for (auto& c : list) {
                if (T* t = c.Get()) callback(t);
            }
        }
    }

    std::vector<engine::Ref<T>> pooledComponents;
    std::vector<std::vector<engine::Ref<T>>> multiPooledComponents;

protected:
    void InitGenericSingleObject(engine::GameObject* object) override {
        // Null is stored too when the component is missing, which keeps later indexes aligned with
        // the objects.
        T* component = Take(object);
        // The same position as the object's, rebuilt entries included.
        const auto& objects = pooledObjects();
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if (objects[i].Get() == object) {
                // With two components stored and the object at index 3, the list grows to four and
                // slot 2 stays null until it is filled.
                if (pooledComponents.size() <= i) pooledComponents.resize(i + 1);
                pooledComponents[i] = component;
                return;
            }
        }
        pooledComponents.emplace_back(component);
    }

    // Needs a non-negative templateIndex whose object list already exists, because
    // multiPooledObjects() is indexed with it unchecked.
    void InitGenericMultiObject(int templateIndex, engine::GameObject* object) override {
        const auto k = static_cast<std::size_t>(templateIndex);
        if (multiPooledComponents.size() <= k) multiPooledComponents.resize(k + 1);
        T* component = Take(object);
        const auto& objects = multiPooledObjects()[k];
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if (objects[i].Get() == object) {
                if (multiPooledComponents[k].size() <= i) multiPooledComponents[k].resize(i + 1);
                multiPooledComponents[k][i] = component;
                return;
            }
        }
        multiPooledComponents[k].emplace_back(component);
    }

    void OnPoolCleared() override {
        pooledComponents.clear();
        // The lists are emptied but kept, so a template index stays valid after a clear.
        for (auto& l : multiPooledComponents) l.clear();
    }

    void OnDestroyedObjectFound() override { engine::Debug::LogWarning("Destroyed pool object located: " + name); }

private:
    T* Take(engine::GameObject* object) {
        T* component = object ? object->GetComponent<T>() : nullptr;
        if (!component) {
            engine::Debug::LogError("There's no attached component of type: " + engine::DemangledName(typeid(T)) +
                                    " on prefab at pool called: " + name);
        }
        return component;
    }

    T* ComponentOf(engine::GameObject* go) {
        if (!go) return nullptr;
        return go->GetComponent<T>();
    }
};

}  // namespace Vornay
