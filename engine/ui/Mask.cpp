/*
 * Flags the object's own graphic as the mask shape while enabled, and limits pointer hits to the
 * object's rectangle.
 */
#include "engine/ui/Mask.h"

#include "engine/assets/Registration.h"
#include "engine/core/GameObject.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

ENGINE_COMPONENT(Mask);

Graphic* Mask::graphic() const { return GetComponent<Graphic>(); }

bool Mask::MaskEnabled() const { return IsActive() && graphic() != nullptr; }

bool Mask::IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const {
    // A disabled mask filters nothing, so it accepts all points.
    if (!isActiveAndEnabled()) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera);
}

// Only a MaskableGraphic carries the flag; OnDisable clears it again.
void Mask::OnEnable() {
    if (auto* g = dynamic_cast<MaskableGraphic*>(graphic())) g->SetIsMaskingGraphic(true);
}

void Mask::OnDisable() {
    if (auto* g = dynamic_cast<MaskableGraphic*>(graphic())) g->SetIsMaskingGraphic(false);
}

}  // namespace engine
