/*
 * Tracks whether the pointer is over a control and pressing it, and tints the target graphic to
 * match. Events and setters change a flag or setting and then call EvaluateAndTransition, which
 * derives the state afresh and hands it to DoStateTransition, the virtual step that shows it. No
 * state is stored, only the flags behind it. Nothing is shown while the control is inactive, so
 * OnEnable catches up.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

void Selectable::Awake() {
    // A graphic that is already assigned wins over the one on this object.
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    // Forgets a held press, so turning the control back on does not show it as pressed. The inside
    // flag stays, and the highlight returns if the pointer is still there.
    if (!interactable_) isPointerDown_ = false;
    EvaluateAndTransition();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::GroupsAllowInteraction(gameObject()); }

void Selectable::SetTransition(Transition value) {
    transition_ = value;
    EvaluateAndTransition(true);
}

void Selectable::SetColors(const ColorBlock& value) {
    colors_ = value;
    EvaluateAndTransition(true);
}

void Selectable::SetTargetGraphic(Graphic* value) {
    targetGraphic_ = value;
    EvaluateAndTransition(true);
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    // The order sets the priority: disabled hides a press, and a press hides the highlight. A
    // press dragged off the control still reads as Pressed until the button is released. Selected
    // is not produced here.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown_) return SelectionState::Pressed;
    if (isPointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    isPointerDown_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    isPointerDown_ = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData& eventData) {
    isPointerInside_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData& eventData) {
    isPointerInside_ = false;
    EvaluateAndTransition();
}

void Selectable::OnEnable() { EvaluateAndTransition(true); }

void Selectable::OnDisable() {
    isPointerDown_ = false;
    isPointerInside_ = false;
    // Calls DoStateTransition directly, because EvaluateAndTransition does nothing on an inactive
    // control. The tint goes back to normal at once, even for a control that is not interactable.
    DoStateTransition(SelectionState::Normal, true);
}

// A group above may have changed what IsInteractable answers, although no flag here did.
void Selectable::OnCanvasGroupChanged() { EvaluateAndTransition(); }

void Selectable::EvaluateAndTransition(bool instant) {
    if (!IsActive()) return;
    DoStateTransition(currentSelectionState(), instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    // With other transitions the graphic keeps whatever tint it last had.
    if (transition_ != Transition::ColorTint) return;
    Graphic* graphic = targetGraphic_.Get();
    if (!graphic) return;
    Color tint = colors_.normalColor;
    switch (state) {
        case SelectionState::Normal: tint = colors_.normalColor; break;
        case SelectionState::Highlighted: tint = colors_.highlightedColor; break;
        case SelectionState::Pressed: tint = colors_.pressedColor; break;
        case SelectionState::Selected: tint = colors_.selectedColor; break;
        case SelectionState::Disabled: tint = colors_.disabledColor; break;
    }
    // The multiplier scales the chosen state colour, and a duration of zero applies it without a
    // fade.
    graphic->CrossFadeColor(tint * colors_.colorMultiplier, instant ? 0.0f : colors_.fadeDuration, true, true);
}

}  // namespace engine
