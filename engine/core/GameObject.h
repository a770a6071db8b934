#pragma once
// A scene object: a name, an active flag, a layer, a tag, a transform and components.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Scene;
class Transform;

class GameObject final : public Object {
public:
    // Creates an empty object at the root of the active scene.
    static GameObject* Create(std::string name = "New Game Object");
    // Creates an object whose transform is of type TransformT (RectTransform for UI objects).
    template <class TransformT>
    static GameObject* CreateWith(std::string name, Transform* parent = nullptr);

    [[nodiscard]] std::string_view TypeName() const override { return "GameObject"; }

    [[nodiscard]] Transform* transform() const { return transform_; }
    [[nodiscard]] GameObject* gameObject() { return this; }

    [[nodiscard]] bool activeSelf() const { return activeSelf_; }
    [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    [[nodiscard]] int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    [[nodiscard]] const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    [[nodiscard]] bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    // The scene the object belongs to; null for templates (prefab contents), which never run.
    [[nodiscard]] Scene* scene() const { return scene_; }
    [[nodiscard]] bool isTemplate() const { return scene_ == nullptr; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    // Creates a registered component type by name; null (and an error log) for unknown names.
    Component* AddComponent(std::string_view typeName);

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
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }

    [[nodiscard]] const std::vector<Component*>& components() const { return components_; }

    void SendMessage(std::string_view method) const;

    // Active objects only, in loaded scenes and among persistent ones.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

protected:
    void OnDestroyRequested() override;

private:
    friend class Engine;
    friend class Scene;
    friend class Transform;
    friend struct BuildAccess;
    GameObject() = default;
    ~GameObject() override = default;

    // Engine-side creation: with no scene the object is a template and gets no lifecycle.
    static GameObject* CreateDetached(std::string name, Transform* transform);
    void Attach(Component* component);
    void AttachTransform(Transform* transform);
    void Detach(Component* component);

    template <class T>
    static bool CollectInChildren(const GameObject* go, bool includeInactive, std::vector<T*>& out,
                                  bool firstOnly);
    // Hierarchy access for the templates above, which cannot see Transform's definition.
    [[nodiscard]] std::size_t ChildCount() const;
    [[nodiscard]] GameObject* ChildAt(std::size_t index) const;
    [[nodiscard]] GameObject* ParentObject() const;
    // Attaches a freshly made component and runs its lifecycle as AddComponent does.
    void AddComponentInstance(Component* component);
    // Puts a fresh object under `parent` (or the active scene's root) and activates it.
    void FinishCreate(Transform* parent);

    Transform* transform_ = nullptr;
    std::vector<Component*> components_;
    Scene* scene_ = nullptr;
    int rootSlot_ = -1;  // index in its scene's root list while a root there
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool placing_ = false;  // a fresh clone being parented and posed before it wakes
};

}  // namespace engine

#include "engine/core/GameObject.inl"
