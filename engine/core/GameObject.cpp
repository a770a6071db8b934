/*
 * Builds scene objects, attaches their components and looks objects up by name or tag. Creation
 * has two stages: a detached object first gets its name and transform, then the engine places it
 * in a scene and activates it. A component is likewise attached before its lifecycle runs, so it
 * already knows its object by then. Lookups walk the engine's active objects and keep the first
 * match, or every match for the list by tag.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

GameObject* GameObject::CreateDetached(std::string name, Transform* transform) {
    auto* go = new GameObject();
    go->SetName(std::move(name));
    go->AttachTransform(transform ? transform : new Transform());
    return go;
}

GameObject* GameObject::Create(std::string name) {
    GameObject* go = CreateDetached(std::move(name), nullptr);
    go->FinishCreate(nullptr);
    return go;
}

// The parent's scene wins over the active one, so a child never ends up in a different scene from
// its parent here.
void GameObject::FinishCreate(Transform* parent) {
    Engine& engine = Engine::Get();
    Scene* scene = parent ? parent->gameObject()->scene() : engine.activeScene();
    engine.ActivateTree(this, scene, parent);
}

// The transform goes to the front even when components are already attached, so it comes first in
// components().
void GameObject::AttachTransform(Transform* transform) {
    transform_ = transform;
    transform->gameObject_ = this;
    components_.insert(components_.begin(), transform);
}

void GameObject::Attach(Component* component) {
    component->gameObject_ = this;
    components_.push_back(component);
}

void GameObject::Detach(Component* component) {
    components_.erase(std::remove(components_.begin(), components_.end(), component), components_.end());
}

// Takes ownership of the component: on a destroyed object it is deleted before the throw, so the
// caller must not touch it afterwards.
void GameObject::AddComponentInstance(Component* component) {
    if (!IsAlive()) {
        delete component;
        throw MissingReferenceException("AddComponent on a destroyed GameObject");
    }
    Attach(component);
    Engine::Get().RunLifecycle(component);
}

Component* GameObject::AddComponent(std::string_view typeName) {
    const TypeInfo* info = TypeRegistry::Find(typeName);
    // The isComponent test is what makes the cast to Component below valid.
    if (!info || !info->isComponent || !info->create) {
        Debug::LogError("AddComponent: unknown component type '" + std::string(typeName) + "'");
        return nullptr;
    }
    auto* component = static_cast<Component*>(info->create());
    AddComponentInstance(component);
    return component;
}

void GameObject::SetActive(bool active) {
    if (!IsAlive() || activeSelf_ == active) return;
    activeSelf_ = active;
    // A template only stores the flag, since it has no place in a running scene.
    if (!isTemplate()) Engine::Get().OnActivationChanged(this);
}

void GameObject::SendMessage(std::string_view method) const {
    // A copy, because a called method may add or remove components, which would invalidate a loop
    // over the member itself.
    const auto snapshot = components_;
    for (Component* c : snapshot) {
        // Skips a component that an earlier call in this loop destroyed.
        if (c->IsAlive()) MethodRegistry::Call(c, method);
    }
}

std::size_t GameObject::ChildCount() const { return transform_->children().size(); }
// The index must be below ChildCount(); it is not checked here.
GameObject* GameObject::ChildAt(std::size_t index) const { return transform_->children()[index]->gameObject(); }
GameObject* GameObject::ParentObject() const {
    Transform* p = transform_->parent();
    return p ? p->gameObject() : nullptr;
}

GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    // A path ("Canvas/Panel") searches from a root by path.
    if (name.find('/') != std::string_view::npos) {
        std::string_view path = name;
        if (!path.empty() && path.front() == '/') path.remove_prefix(1);
        const auto slash = path.find('/');
        // "/Canvas/Panel/Title" gives the root name "Canvas" and the rest "Panel/Title", which is
        // looked up below that root.
        const std::string_view rootName = path.substr(0, slash);
        const std::string_view rest = path.substr(slash + 1);
        Engine::Get().ForEachGameObject(
            [&](GameObject& go) {
                // The callback cannot end the walk, so once something is found the later visits do
                // nothing. If several roots share the name, the search goes on until one of them
                // holds an active match.
                if (found || go.transform()->parent() || go.name() != rootName) return;
                Transform* t = go.transform()->Find(rest);
                // The walk filters the roots only, so the object at the end of the path needs its
                // own active test.
                if (t && t->gameObject()->activeInHierarchy()) found = t->gameObject();
            },
            false);
        return found;
    }
    Engine::Get().ForEachGameObject(
        [&](GameObject& go) {
            if (!found && go.name() == name) found = &go;
        },
        false);
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    Engine::Get().ForEachGameObject(
        [&](GameObject& go) {
            if (!found && go.tag() == tag) found = &go;
        },
        false);
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    Engine::Get().ForEachGameObject(
        [&](GameObject& go) {
            if (go.tag() == tag) out.push_back(&go);
        },
        false);
    return out;
}

void GameObject::OnDestroyRequested() {}

}  // namespace engine
