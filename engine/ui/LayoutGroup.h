#pragma once
// Base of the layout groups: padding, child alignment, the children it places and the sizes it
// reports to its own parent.

#include <vector>

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/ILayoutGroup.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    [[nodiscard]] const RectOffset& padding() const { return padding_; }
    void SetPadding(const RectOffset& value);
    [[nodiscard]] TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor value);

    // Collects the active children that take part (run first in every subclass's override).
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override = 0;

    [[nodiscard]] float minWidth() const override { return totalMin_[0]; }
    [[nodiscard]] float preferredWidth() const override { return totalPreferred_[0]; }
    [[nodiscard]] float flexibleWidth() const override { return totalFlexible_[0]; }
    [[nodiscard]] float minHeight() const override { return totalMin_[1]; }
    [[nodiscard]] float preferredHeight() const override { return totalPreferred_[1]; }
    [[nodiscard]] float flexibleHeight() const override { return totalFlexible_[1]; }
    [[nodiscard]] int layoutPriority() const override { return 0; }

    template <class V>
    void Fields(V& v) {
        v("padding", padding_);
        v("childAlignment", childAlignment_);
    }

protected:
    [[nodiscard]] const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }
    [[nodiscard]] float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    [[nodiscard]] float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    [[nodiscard]] float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // 0, 0.5 or 1 of the surplus space goes before the children along the axis.
    [[nodiscard]] float GetAlignmentOnAxis(int axis) const;
    // Where the children start along the axis when they need `requiredSpaceWithoutPadding`.
    [[nodiscard]] float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Anchors the child to the top-left corner and places it `pos` from the padding edge
    // (downwards on y), with or without setting its size.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float scaleFactor = 1.0f);
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size, float scaleFactor);

    void SetDirty();
    [[nodiscard]] bool isRootLayoutGroup() const;

    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformChildrenChanged() override { SetDirty(); }
    void OnTransformParentChanged() override { SetDirty(); }

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> rectChildren_;  // valid during a layout pass only
    float totalMin_[2] = {0.0f, 0.0f};
    float totalPreferred_[2] = {0.0f, 0.0f};
    float totalFlexible_[2] = {0.0f, 0.0f};
};

}  // namespace engine
