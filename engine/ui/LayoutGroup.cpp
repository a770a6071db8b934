/*
 * Gathers the children a layout group places, keeps the totals it reports upwards, and offers
 * subclasses the arithmetic for positioning. CalculateLayoutInputHorizontal must run first because
 * it fills the child list; subclasses then store totals per axis (0 is x, 1 is y) and place
 * children from GetStartOffset through SetChildAlongAxis.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/assets/Registration.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutIgnorer.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {


void LayoutGroup::SetPadding(const RectOffset& value) {
    if (padding_ == value) return;
    padding_ = value;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor value) {
    if (childAlignment_ == value) return;
    childAlignment_ = value;
    SetDirty();
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // Rebuilt on each pass in child order; it stays empty if there is no RectTransform.
    rectChildren_.clear();
    RectTransform* self = rectTransform();
    if (!self) return;
    for (Transform* t : self->children()) {
        auto* child = dynamic_cast<RectTransform*>(t);
        if (!child || !child->gameObject()->activeInHierarchy()) continue;
        // A child takes part unless every ignorer on it says to ignore it.
        const auto ignorers = child->gameObject()->GetComponents<ILayoutIgnorer>();
        bool takesPart = ignorers.empty();
        for (const ILayoutIgnorer* i : ignorers) {
            // One dissenting ignorer is enough: with flags true and false on the same child, it
            // takes part.
            if (!i->ignoreLayout()) takesPart = true;
        }
        if (takesPart) rectChildren_.push_back(child);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalAlignment(childAlignment_) : VerticalAlignment(childAlignment_);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float paddingSum = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    const float available = rectTransform()->rect().size()[axis];
    // Width 200, padding 10 left and 20 right, children needing 100: surplus is 70, so centred
    // children start at 10 + 35 = 45. If the children need too much, surplus is negative and
    // centre or end alignment moves the start back past the padding.
    const float surplus = available - (requiredSpaceWithoutPadding + paddingSum);
    const float leading = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
    return leading + surplus * GetAlignmentOnAxis(axis);
}

// Keeps the child's size. `pos` counts from the parent's left or top edge, as GetStartOffset has
// already added the padding.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float scaleFactor) {
    if (!child) return;
    child->SetAnchorMin(Vector2::up);
    child->SetAnchorMax(Vector2::up);
    const float size = child->sizeDelta()[axis];
    Vector2 anchored = child->anchoredPosition();
    // The anchored position locates the pivot, and y grows upwards, hence the negation. On y, pos
    // 10, size 40 and pivot 0.25 give -10 - 30 = -40.
    anchored[axis] = axis == 0 ? pos + size * child->pivot()[axis] * scaleFactor
                               : -pos - size * (1.0f - child->pivot()[axis]) * scaleFactor;
    child->SetAnchoredPosition(anchored);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size, float scaleFactor) {
    if (!child) return;
    child->SetAnchorMin(Vector2::up);
    child->SetAnchorMax(Vector2::up);
    Vector2 delta = child->sizeDelta();
    // Only this axis changes, so the x and y passes do not disturb each other's size.
    delta[axis] = size;
    child->SetSizeDelta(delta);
    Vector2 anchored = child->anchoredPosition();
    anchored[axis] = axis == 0 ? pos + size * child->pivot()[axis] * scaleFactor
                               : -pos - size * (1.0f - child->pivot()[axis]) * scaleFactor;
    child->SetAnchoredPosition(anchored);
}

bool LayoutGroup::isRootLayoutGroup() const {
    const RectTransform* self = rectTransform();
    const Transform* parent = self ? self->parent() : nullptr;
    // Only the immediate parent is checked, not ancestors further up.
    return !parent || !parent->gameObject()->GetComponent<ILayoutGroup>();
}

void LayoutGroup::SetDirty() {
    if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

void LayoutGroup::OnRectTransformDimensionsChange() {
    // A nested group leaves size changes to the group above it, whose own layout may have caused
    // them.
    if (isRootLayoutGroup()) SetDirty();
}

}  // namespace engine
