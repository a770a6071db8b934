/*
 * Invokes the click listeners for a left click on an active, interactable button; other clicks are
 * dropped without effect.
 */
#include "engine/ui/Button.h"

#include "engine/assets/Registration.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

ENGINE_COMPONENT(Button);

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (!IsActive() || !IsInteractable()) return;
    onClick_.Invoke();
}

}  // namespace engine
