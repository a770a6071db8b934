/*
 * Turns a pointer press and release into a squash and a callback that follows it. OnPointerDown
 * notes the object under the pointer and shrinks the graphic or fires the down trigger.
 * OnPointerUp compares objects to set isClickCanceled, then calls the virtual OnClick, which plays
 * the release and hands the callback on. Both halves share one tween, and each completes the one
 * still active before starting its own.
 */
#include "game/Scripts/UI/Buttons/BaseButton.h"

#include "engine/assets/Registration.h"
#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "engine/ui/PointerEventData.h"
#include "game/Modules/Tween/Cases/TransformTweenCases.h"
#include "game/Modules/Tween/Tween.h"
#include "game/Modules/Tween/TweenExtensions.h"

namespace Vornay {

ENGINE_COMPONENT(BaseButton);

void BaseButton::Awake() {
    // animationType must be set before Awake: the two ids are hashed here and stay 0 for the tween
    // kind.
    if (animationType == AnimationType::Animator) {
        pointerDownTriggerParameter = engine::Animator::StringToHash(pointerDownTrigger);
        pointerUpTriggerParameter = engine::Animator::StringToHash(pointerUpTrigger);
    }
}

void BaseButton::SetInteractable(bool value) {
    interactable = value;
    if (auto* g = graphic.Get()) g->SetColor(value ? normalColor : disabledColor);
    // The group takes just the alpha of disabledColor: at 0.5 the whole group fades to half when
    // the button is off.
    if (auto* group = canvasGroup.Get()) group->SetAlpha(value ? 1.0f : disabledColor.a);
}

void BaseButton::SetEnableAnimator(bool value) {
    engine::Debug::Log(engine::Format("Enable property: {0}", value));
    if (auto* a = animator.Get()) a->SetEnabled(value);
}

void BaseButton::FinishRunningTween() {
    // The press and the release never run side by side.
    TweenExtensions::CompleteActive(tween);
}

void BaseButton::OnPointerDown(engine::PointerEventData& eventData) {
    lastPointerDownObject = eventData.pointerCurrentRaycast.gameObject;
    // Comes before the interactable check, so a button switched off in mid-squash still has that
    // tween completed.
    FinishRunningTween();
    if (!interactable) return;
    if (animationType == AnimationType::Animator) {
        if (auto* a = animator.Get()) a->SetTrigger(pointerDownTriggerParameter);
        return;
    }
    if (!graphic) return;
    tween = TransformTweenCases::DOScale(graphic.Get(), PRESSED_SCALE, SQUASH_TIME, 0.0f, true)
                ->SetEasing(Ease::Type::QuadOut);
}

void BaseButton::OnPointerUp(engine::PointerEventData& eventData) {
    // Decided afresh on every release, by the object itself.
    engine::GameObject* over = eventData.pointerCurrentRaycast.gameObject.Get();
    // The null test matters when press and release both hit nothing: two nulls are equal and would
    // count as a click.
    isClickCanceled = !over || over != lastPointerDownObject.Get();
    // Passes no callback; an override such as UXButton puts its own in.
    OnClick(nullptr);
}

void BaseButton::OnClick(SimpleCallback callback) {
    FinishRunningTween();
    if (!interactable) return;
    // A cancelled click still plays the release, so the graphic returns to scale 1, but nothing is
    // called back.
    SimpleCallback onDone = isClickCanceled ? SimpleCallback() : std::move(callback);
    if (animationType == AnimationType::Animator) {
        if (auto* a = animator.Get()) a->SetTrigger(pointerUpTriggerParameter);
        Tween::DelayedCall(ANIMATOR_CLICK_DELAY, std::move(onDone), true);
        return;
    }
    if (!graphic) {
        // There is no tween to wait for, so the callback runs at once.
        if (onDone) onDone();
        return;
    }
    tween = TransformTweenCases::DOScale(graphic.Get(), 1.0f, SQUASH_TIME, 0.0f, true)
                ->SetEasing(Ease::Type::QuadIn)
                ->OnComplete(std::move(onDone));
}

SimpleCallback BaseButton::Raise(engine::AuthoredEvent<>& event) {
    // The event must belong to this button, since the Ref is all that guards the raw pointer to
    // it.
    engine::Ref<BaseButton> self(this);
    engine::AuthoredEvent<>* target = &event;
    return [self, target] {
        if (self) target->Invoke();
    };
}

}  // namespace Vornay
