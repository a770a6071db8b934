/*
 * Answers size queries by scanning the ILayoutElement components on one object. The size getters
 * choose a width property for axis 0 and a height property otherwise, then pass it to
 * GetLayoutProperty, which does the selection. Nothing is cached, so each call reads the elements
 * as they are now.
 */
#include "engine/ui/LayoutUtility.h"

#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float LayoutUtility::GetLayoutProperty(const RectTransform* rect,
                                       const std::function<float(const ILayoutElement&)>& property,
                                       float defaultValue) {
    // A missing rect gives 0, not defaultValue.
    if (!rect || !rect->gameObject()) return 0.0f;
    float best = defaultValue;
    int bestPriority = std::numeric_limits<int>::min();
    for (ILayoutElement* e : rect->gameObject()->GetComponents<ILayoutElement>()) {
        if (const auto* b = dynamic_cast<const Behaviour*>(e); b && !b->isActiveAndEnabled()) continue;
        const int priority = e->layoutPriority();
        if (priority < bestPriority) continue;
        const float value = property(*e);
        // A negative value means the element has no say, and bestPriority stays put so that a
        // lower priority can still win. Priority 1 with -1, then priority 0 with 30 and 50, gives
        // 50.
        if (value < 0.0f) continue;
        if (priority > bestPriority) {
            best = value;
            bestPriority = priority;
        } else if (value > best) {
            best = value;
        }
    }
    return best;
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f)
                     : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    const float preferred =
        axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f)
                  : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f);
    // A preferred size of 20 with a minimum of 50 gives 50.
    return preferred > GetMinSize(rect, axis) ? preferred : GetMinSize(rect, axis);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f)
                     : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

}  // namespace engine
