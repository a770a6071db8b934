#pragma once
// A component: attached to one game object, gets its life through the lifecycle callbacks.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
class Collision;
class Component;

namespace detail {
struct UpdatePhases;
}  // namespace detail

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    [[nodiscard]] GameObject* gameObject() const { return gameObject_; }
    [[nodiscard]] Transform* transform() const;
    [[nodiscard]] const std::string& tag() const;
    [[nodiscard]] bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Calls a method registered by name on every component of this object that has one.
    void SendMessage(std::string_view method) const;

    // Lifecycle, called by the engine (see Engine.h for the order within a frame).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider* other) {}
    virtual void OnTriggerStay(Collider* other) {}
    virtual void OnTriggerExit(Collider* other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionStay(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}
    virtual void OnApplicationFocus(bool hasFocus) {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}
    // After the authored fields were read from content (or copied by Instantiate).
    virtual void OnAfterFieldsRead() {}

    // Components with no `enabled` switch are always enabled.
    [[nodiscard]] virtual bool IsEnabledSelf() const { return true; }
    // Active in hierarchy, enabled and awake.
    [[nodiscard]] bool isActiveAndEnabled() const;

protected:
    void OnDestroyRequested() override;

private:
    friend class GameObject;
    friend class Engine;
    friend class Behaviour;
    friend struct detail::UpdatePhases;
    GameObject* gameObject_ = nullptr;
    bool awoken_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool startQueued_ = false;
    // Index in each of the engine's FixedUpdate, Update and LateUpdate lists while enabled.
    int updateSlots_[3] = {-1, -1, -1};
    std::uint8_t updatePhases_ = 0b111;  // the phases whose callbacks this type overrides
};

namespace detail {

// Which of FixedUpdate, Update and LateUpdate a component type overrides, read from the type where
// it is made, so that a frame calls each behaviour only in the phases it has work in. A component
// made elsewhere keeps all three.
struct UpdatePhases {
    static constexpr std::uint8_t kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4;

    template <class T>
    static constexpr std::uint8_t Of() {
        // Name lookup finds the most derived declaration; one that cannot be named here (not
        // public, overloaded) counts as an override.
        std::uint8_t phases = 0;
        if constexpr (requires { &T::FixedUpdate; }) {
            if (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) phases |= kFixedUpdate;
        } else {
            phases |= kFixedUpdate;
        }
        if constexpr (requires { &T::Update; }) {
            if (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) phases |= kUpdate;
        } else {
            phases |= kUpdate;
        }
        if constexpr (requires { &T::LateUpdate; }) {
            if (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) phases |= kLateUpdate;
        } else {
            phases |= kLateUpdate;
        }
        return phases;
    }

    // Records T's phases on a component just made as a T.
    template <class T>
    static T* Mark(T* component) {
        if constexpr (std::is_base_of_v<Component, T>) component->updatePhases_ = Of<T>();
        return component;
    }
};

}  // namespace detail

}  // namespace engine

#include "engine/core/GameObject.h"
