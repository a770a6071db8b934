#pragma once
// Base of the UI components: the notices rect transforms, canvas groups and canvases send.

#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

class RectTransform;

class UIBehaviour : public Behaviour {
public:
    // What the canvas walks look for, told without a cast per component (a failed dynamic_cast
    // compares type names base by base, which the walks over every UI object cannot afford).
    enum class UIRole { Other, Canvas, CanvasGroup, Graphic, RectMask2D, Mask };
    [[nodiscard]] virtual UIRole uiRole() const { return UIRole::Other; }
    // The component as a UI behaviour, or null; the transform is skipped without a cast.
    [[nodiscard]] static UIBehaviour* From(Component* component);

    // Active in the hierarchy and enabled.
    [[nodiscard]] virtual bool IsActive() const { return isActiveAndEnabled(); }

    // The object's transform as a rect transform; null on a plain transform.
    [[nodiscard]] RectTransform* rectTransform() const;
    // A transform as a rect transform; null on a plain one or null.
    [[nodiscard]] static RectTransform* RectOf(Transform* transform);
    // dynamic_cast<To*>(object), with the answer looked up by the object's dynamic type: whether a
    // type derives from To never changes, and the UI walks ask it of every component every frame,
    // where a failed dynamic_cast compares type names base by base. Main thread only.
    template <class To, class From>
    [[nodiscard]] static To* As(From* object) {
        if (!object) return nullptr;
        static std::vector<std::pair<const std::type_info*, bool>> known;
        const std::type_info* type = &typeid(*object);
        for (const auto& [t, derives] : known) {
            if (t == type) return derives ? static_cast<To*>(object) : nullptr;
        }
        To* cast = dynamic_cast<To*>(object);
        known.emplace_back(type, cast != nullptr);
        return cast;
    }

    // The rect of this object changed size or position relative to its pivot.
    virtual void OnRectTransformDimensionsChange() {}
    // This object or an ancestor moved to another parent.
    virtual void OnTransformParentChanged() {}
    // A direct child was added, removed or reordered.
    virtual void OnTransformChildrenChanged() {}
    // A canvas group on this object or an ancestor changed.
    virtual void OnCanvasGroupChanged() {}
    // A canvas on this object or an ancestor was enabled or disabled.
    virtual void OnCanvasHierarchyChanged() {}
};

}  // namespace engine
