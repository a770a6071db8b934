/*
 * Sizes a rect to its minimum or preferred layout size on each axis that has a fit mode. Changing
 * a mode marks the rect for a layout rebuild instead of resizing at once.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/assets/Registration.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_COMPONENT(ContentSizeFitter);

void ContentSizeFitter::SetHorizontalFit(FitMode value) {
    if (horizontalFit_ == value) return;
    horizontalFit_ = value;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode value) {
    if (verticalFit_ == value) return;
    verticalFit_ = value;
    SetDirty();
}

void ContentSizeFitter::Fit(int axis) {
    RectTransform* rect = rectTransform();
    // Axis 0 is horizontal and other values are vertical; an unconstrained axis keeps its size.
    const FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
    if (!rect || mode == FitMode::Unconstrained) return;
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                                : LayoutUtility::GetPreferredSize(rect, axis);
    rect->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

void ContentSizeFitter::SetDirty() {
    if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

// Marks directly, without SetDirty's active check, which could drop the request while the
// component is being disabled.
void ContentSizeFitter::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

}  // namespace engine
