/*
 * Holds the settings shared by row and column layouts and declares the two steps that use them.
 * Each setter goes through Set, which calls SetDirty only when the value differs. A derived group
 * picks the direction through the isVertical argument and must pass the same value to both steps.
 */
#pragma once
// Places the children in one row or column: each gets its minimum size, then its share of the
// way to its preferred size, then of the remaining space by flexibility.

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    [[nodiscard]] float spacing() const { return spacing_; }
    void SetSpacing(float value) { Set(spacing_, value); }
    [[nodiscard]] bool childForceExpandWidth() const { return childForceExpandWidth_; }
    void SetChildForceExpandWidth(bool value) { Set(childForceExpandWidth_, value); }
    [[nodiscard]] bool childForceExpandHeight() const { return childForceExpandHeight_; }
    void SetChildForceExpandHeight(bool value) { Set(childForceExpandHeight_, value); }
    [[nodiscard]] bool childControlWidth() const { return childControlWidth_; }
    void SetChildControlWidth(bool value) { Set(childControlWidth_, value); }
    [[nodiscard]] bool childControlHeight() const { return childControlHeight_; }
    void SetChildControlHeight(bool value) { Set(childControlHeight_, value); }
    [[nodiscard]] bool childScaleWidth() const { return childScaleWidth_; }
    void SetChildScaleWidth(bool value) { Set(childScaleWidth_, value); }
    [[nodiscard]] bool childScaleHeight() const { return childScaleHeight_; }
    void SetChildScaleHeight(bool value) { Set(childScaleHeight_, value); }
    [[nodiscard]] bool reverseArrangement() const { return reverseArrangement_; }
    void SetReverseArrangement(bool value) { Set(reverseArrangement_, value); }

    // The visitor receives the fields themselves, so one that writes to them bypasses Set and its
    // SetDirty call.
    template <class V>
    void Fields(V& v) {
        LayoutGroup::Fields(v);
        v("spacing", spacing_);
        v("childForceExpandWidth", childForceExpandWidth_);
        v("childForceExpandHeight", childForceExpandHeight_);
        v("childControlWidth", childControlWidth_);
        v("childControlHeight", childControlHeight_);
        v("childScaleWidth", childScaleWidth_);
        v("childScaleHeight", childScaleHeight_);
        v("reverseArrangement", reverseArrangement_);
    }

protected:
    // `isVertical`: the children are stacked along y.
    void CalcAlongAxis(int axis, bool isVertical);
    // Reads the totals of the axis, so CalcAlongAxis must have run for it first.
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    // Sizes of one child along one axis, before its local scale; callers apply the scale.
    struct ChildSizes {
        float min;
        float preferred;
        float flexible;
    };
    [[nodiscard]] ChildSizes GetChildSizes(const RectTransform* child, int axis) const;
    template <class T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }

    float spacing_ = 0.0f;
    // When on, the child's flexibility on that axis counts as at least 1.
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;
    // When off, the child's sizeDelta serves as both minimum and preferred size, and placing only
    // moves the child.
    bool childControlWidth_ = true;
    bool childControlHeight_ = true;
    // When off, a child's local scale is ignored and counts as 1.
    bool childScaleWidth_ = false;
    bool childScaleHeight_ = false;
    // Affects only the order of placing; the totals are the same either way.
    bool reverseArrangement_ = false;
};

}  // namespace engine
