/*
 * Stores authored layout values and requests a rebuild when one really changes, so setting the
 * same value again costs nothing.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/assets/Registration.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_COMPONENT(LayoutElement);

void LayoutElement::Set(float& field, float value) {
    if (field == value) return;
    field = value;
    SetDirty();
}

void LayoutElement::SetIgnoreLayout(bool value) {
    if (ignoreLayout_ == value) return;
    ignoreLayout_ = value;
    SetDirty();
}

void LayoutElement::SetLayoutPriority(int value) {
    if (layoutPriority_ == value) return;
    layoutPriority_ = value;
    SetDirty();
}

void LayoutElement::SetDirty() {
    if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

// Marks directly, bypassing SetDirty, so the rebuild request does not depend on IsActive() while
// the component is being turned off.
void LayoutElement::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

}  // namespace engine
