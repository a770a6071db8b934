#pragma once
// Base of the UI components: the notices rect transforms, canvas groups and canvases send.

#include "engine/core/Behaviour.h"

namespace engine {

class RectTransform;

class UIBehaviour : public Behaviour {
public:
    // Active in the hierarchy and enabled.
    [[nodiscard]] virtual bool IsActive() const { return isActiveAndEnabled(); }

    // The object's transform as a rect transform; null on a plain transform.
    [[nodiscard]] RectTransform* rectTransform() const;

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
