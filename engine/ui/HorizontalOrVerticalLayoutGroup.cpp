/*
 * Computes the size a row or column of children needs, then places the children in the space it
 * got. Both steps take an axis (0 is x, 1 is y) and whether the stack is vertical, and both read
 * each child through GetChildSizes so they agree on its sizes. CalcAlongAxis has to run for an
 * axis before SetChildrenAlongAxis, which reads that axis's totals back to share out the space.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform* child,
                                                                                       int axis) const {
    const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    ChildSizes s{};
    if (controlSize) {
        s.min = LayoutUtility::GetMinSize(child, axis);
        s.preferred = LayoutUtility::GetPreferredSize(child, axis);
        s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // An uncontrolled child keeps its size and asks for exactly that.
        s.min = child->sizeDelta()[axis];
        s.preferred = s.min;
        s.flexible = 0.0f;
    }
    // A flexibility of at least 1 gives the child a share of the surplus. An uncontrolled child
    // gets a larger cell too, but is only moved within it, not resized.
    if (forceExpand) s.flexible = Mathf::Max(s.flexible, 1.0f);
    return s;
}

// In a vertical group axis 0 is across and axis 1 is along; a horizontal group swaps them. With no
// children the totals are just the padding.
void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float paddingSum = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    const bool useScale = axis == 0 ? childScaleWidth_ : childScaleHeight_;
    // Across the stacking direction the largest child decides; along it the sizes add up.
    const bool across = isVertical != (axis == 1);
    float totalMin = paddingSum;
    float totalPreferred = paddingSum;
    float totalFlexible = 0.0f;
    for (const RectTransform* child : rectChildren()) {
        ChildSizes s = GetChildSizes(child, axis);
        if (useScale) {
            const float scale = child->localScale()[axis];
            s.min *= scale;
            s.preferred *= scale;
            s.flexible *= scale;
        }
        if (across) {
            totalMin = Mathf::Max(s.min + paddingSum, totalMin);
            totalPreferred = Mathf::Max(s.preferred + paddingSum, totalPreferred);
            totalFlexible = Mathf::Max(s.flexible, totalFlexible);
        } else {
            // Spacing is added after each child, one time too many, and taken off once after the
            // loop. Three children of 10 with spacing 5 give 45, then 40.
            totalMin += s.min + spacing_;
            totalPreferred += s.preferred + spacing_;
            totalFlexible += s.flexible;
        }
    }
    if (!across && !rectChildren().empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // Preferred must not fall below minimum, because SetChildrenAlongAxis interpolates from one
    // total to the other.
    totalPreferred = Mathf::Max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = rectTransform()->rect().size()[axis];
    const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool useScale = axis == 0 ? childScaleWidth_ : childScaleHeight_;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool across = isVertical != (axis == 1);
    const float paddingSum = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());

    // A copy, so reversing changes only the placing order and leaves the group's child list alone.
    std::vector<RectTransform*> order = rectChildren();
    if (reverseArrangement_) std::reverse(order.begin(), order.end());

    if (across) {
        const float inner = size - paddingSum;
        for (RectTransform* child : order) {
            // With an inner depth of 80, a child with minimum 20 and preferred 50 gets 50, or 80
            // if flexible. A minimum of 90 wins over the inner depth and runs into the padding.
            const ChildSizes s = GetChildSizes(child, axis);
            const float scale = useScale ? child->localScale()[axis] : 1.0f;
            // A flexible child fills the row's depth (up to the whole rect), others keep their preferred.
            const float space = Mathf::Clamp(inner, s.min, s.flexible > 0.0f ? size : s.preferred);
            const float start = GetStartOffset(axis, space * scale);
            if (controlSize) {
                SetChildAlongAxis(child, axis, start, space, scale);
            } else {
                // The child keeps its size, and the alignment fraction decides how much of the
                // spare cell lies before it.
                const float offsetInCell = (space - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell, scale);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
    float perFlexible = 0.0f;
    const float totalPreferred = GetTotalPreferredSize(axis);
    const float totalFlexible = GetTotalFlexibleSize(axis);
    const float totalMin = GetTotalMinSize(axis);
    const float surplus = size - totalPreferred;
    if (surplus > 0.0f) {
        // Nobody wants the surplus, so the block of children is aligned as a whole. The padding is
        // left out of the size passed on.
        if (totalFlexible == 0.0f) {
            pos = GetStartOffset(axis, totalPreferred - paddingSum);
        } else if (totalFlexible > 0.0f) {
            perFlexible = surplus / totalFlexible;
        }
    }
    // Between the minimum and preferred totals every child gets the same fraction of its range.
    float towardPreferred = 0.0f;
    // With a minimum total of 40, a preferred total of 100 and a size of 70, this is 0.5. Below
    // the minimum it stays 0, so children keep their minimum and overflow. Equal totals skip the
    // division by zero.
    if (totalMin != totalPreferred) towardPreferred = Mathf::Clamp01((size - totalMin) / (totalPreferred - totalMin));

    for (RectTransform* child : order) {
        const ChildSizes s = GetChildSizes(child, axis);
        const float scale = useScale ? child->localScale()[axis] : 1.0f;
        // With a size of 200, a preferred total of 100 and a total flexibility of 2, perFlexible
        // is 50, so a child with preferred 30 and flexibility 1 gets 80.
        const float childSize = Mathf::Lerp(s.min, s.preferred, towardPreferred) + s.flexible * perFlexible;
        if (controlSize) {
            SetChildAlongAxis(child, axis, pos, childSize, scale);
        } else {
            const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell, scale);
        }
        // Advances by the scaled size, in step with the scaled totals from CalcAlongAxis.
        pos += childSize * scale + spacing_;
    }
}

}  // namespace engine
