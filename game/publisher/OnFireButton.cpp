/*
 * Turns a left click into a delayed run of the listeners. OnPointerClick sets `blockInput` and
 * schedules InvokeClick and Unblock by name, so the block lasts 0.4 s longer than the wait for the
 * listeners.
 */
#include "game/publisher/OnFireButton.h"

#include "engine/assets/Registration.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodRegistry.h"
#include "engine/ui/PointerEventData.h"

namespace Ostrel {

ENGINE_COMPONENT(Ostrel::OnFireButton);
// Invoke looks these methods up by text, so renaming one means changing its string in
// OnPointerClick too.
ENGINE_METHOD(OnFireButton, InvokeClick);
ENGINE_METHOD(OnFireButton, Unblock);

void OnFireButton::OnPointerClick(engine::PointerEventData& eventData) {
    if (eventData.button != engine::PointerEventData::InputButton::Left) return;
    if (!interactable || blockInput) return;
    blockInput = true;
    if (gameObject()->activeInHierarchy()) Invoke("InvokeClick", ClickDelay);
    Invoke("Unblock", BlockDuration);
}

void OnFireButton::InvokeClick() { m_onClick.Invoke(); }

void OnFireButton::Unblock() { blockInput = false; }

}  // namespace Ostrel
