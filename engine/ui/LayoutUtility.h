#pragma once
// The sizes a layout reads from a rect: of all active layout elements on it, the highest priority
// with a non-negative value wins, ties take the largest.

#include <functional>

#include "engine/ui/ILayoutElement.h"

namespace engine {

class RectTransform;

class LayoutUtility {
public:
    [[nodiscard]] static float GetMinSize(const RectTransform* rect, int axis);
    // Never below the minimum size.
    [[nodiscard]] static float GetPreferredSize(const RectTransform* rect, int axis);
    [[nodiscard]] static float GetFlexibleSize(const RectTransform* rect, int axis);

    [[nodiscard]] static float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
    [[nodiscard]] static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
    [[nodiscard]] static float GetFlexibleWidth(const RectTransform* rect) { return GetFlexibleSize(rect, 0); }
    [[nodiscard]] static float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
    [[nodiscard]] static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
    [[nodiscard]] static float GetFlexibleHeight(const RectTransform* rect) { return GetFlexibleSize(rect, 1); }

    [[nodiscard]] static float GetLayoutProperty(const RectTransform* rect,
                                                 const std::function<float(const ILayoutElement&)>& property,
                                                 float defaultValue);
};

}  // namespace engine
