/*
 * Limits pointer hits to the object's rect with the padding applied, and accepts all points while
 * disabled.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/assets/Registration.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

ENGINE_COMPONENT(RectMask2D);

bool RectMask2D::IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const {
    if (!isActiveAndEnabled()) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera, padding_);
}

}  // namespace engine
