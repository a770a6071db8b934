#pragma once
// Template members of GameObject and Component.

namespace engine {

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
    T* component = detail::UpdatePhases::Mark(new T(std::forward<Args>(args)...));
    AddComponentInstance(component);
    return component;
}

template <class T>
T* GameObject::GetComponent() const {
    for (Component* c : components_) {
        if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (Component* c : components_) {
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    return out;
}

template <class T>
bool GameObject::CollectInChildren(const GameObject* go, bool includeInactive, std::vector<T*>& out,
                                   bool firstOnly) {
    if (!includeInactive && !go->activeInHierarchy_ && !go->isTemplate()) return false;
    if (!includeInactive && go->isTemplate() && !go->activeSelf_) return false;
    for (Component* c : go->components_) {
        if (auto* t = dynamic_cast<T*>(c)) {
            out.push_back(t);
            if (firstOnly) return true;
        }
    }
    const std::size_t n = go->ChildCount();
    for (std::size_t i = 0; i < n; ++i) {
        if (CollectInChildren(go->ChildAt(i), includeInactive, out, firstOnly) && firstOnly) return true;
    }
    return false;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(this, includeInactive, out, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(this, includeInactive, out, false);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* go = this; go; go = go->ParentObject()) {
        if (!includeInactive && !go->activeInHierarchy_ && !go->isTemplate()) continue;
        if (T* t = go->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class TransformT>
GameObject* GameObject::CreateWith(std::string name, Transform* parent) {
    GameObject* go = CreateDetached(std::move(name), new TransformT());
    go->FinishCreate(parent);
    return go;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_ ? gameObject_->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>(includeInactive) : nullptr;
}

}  // namespace engine
