/*
 * Shows the general power number, fading it in and out and optionally announcing a change with an
 * arrow and a scale push. The calls work on the one registered instance and do nothing when there
 * is none. Fading has its own tween, apart from the two that drive the text, so a text refresh
 * does not disturb a running fade.
 */
#include "game/Game/Scripts/UI/UIGeneralPowerIndicator.h"

#include <string>

#include "engine/assets/Registration.h"
#include "game/Game/Scripts/Controllers/BalanceController.h"
#include "game/Modules/Tween/Cases/TransformTweenCases.h"
#include "game/Modules/Tween/Cases/UITweenCases.h"
#include "game/Modules/Tween/Tween.h"
#include "game/Modules/Tween/TweenExtensions.h"

namespace Vornay {

ENGINE_COMPONENT(UIGeneralPowerIndicator);

namespace {
constexpr float kFadeTime = 0.3f;
}  // namespace

// Registers this object as the instance and starts it invisible, with the arrow off, until Show or
// ShowImmediately is called.
void UIGeneralPowerIndicator::Awake() {
    instance = this;
    canvasGroup = GetComponent<engine::CanvasGroup>();
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(0.0f);
    if (engine::GameObject* arrow = arrowImage.Get()) arrow->SetActive(false);
}

void UIGeneralPowerIndicator::OnDestroy() {
    TweenExtensions::KillActive(fadeTweenCase);
    KillText();
    // Clears the pointer only if it is this object or already empty, so an indicator that
    // registered later stays in place.
    if (instance.Get() == this || !instance) instance = nullptr;
}

// The push is started from inside the delayed text call, so stopping both ends a highlight at
// whichever stage it has reached.
void UIGeneralPowerIndicator::KillText() {
    TweenExtensions::KillActive(textCase);
    TweenExtensions::KillActive(pushCase);
}

void UIGeneralPowerIndicator::WritePower() {
    if (engine::Text* label = text.Get()) label->SetText(std::to_string(BalanceController::CurrentGeneralPower()));
}

void UIGeneralPowerIndicator::UpdateText(bool highlight) {
    UIGeneralPowerIndicator* self = instance.Get();
    if (!self) return;
    // Only the latest refresh writes.
    self->KillText();
    // A push stopped halfway can leave the label anywhere between 1 and 1.3 times its size, so the
    // scale is reset first.
    if (engine::Text* label = self->text.Get()) label->transform()->SetLocalScale(engine::Vector3::one);
    if (!highlight) {
        // A highlight this call cut short leaves no arrow behind.
        if (engine::GameObject* arrow = self->arrowImage.Get()) arrow->SetActive(false);
        self->WritePower();
        return;
    }
    if (engine::GameObject* arrow = self->arrowImage.Get()) arrow->SetActive(true);
    const engine::Ref<UIGeneralPowerIndicator> ref(self);
    // The old number stays beside the arrow for HIGHLIGHT_DELAY. Then the new one is written and
    // the label grows to 1.3 and returns to 1, after which the arrow goes off.
    self->textCase = Tween::DelayedCall(HIGHLIGHT_DELAY, [ref] {
        UIGeneralPowerIndicator* indicator = ref.Get();
        if (!indicator) return;
        // The power is read when the delay ends, not when the refresh was asked for, so the label
        // gets the value of that moment.
        indicator->WritePower();
        engine::Text* label = indicator->text.Get();
        if (!label) return;
        indicator->pushCase = TransformTweenCases::DOPushScale(label, engine::Vector3::one * 1.3f, engine::Vector3::one,
                                                               0.6f, 0.4f, Ease::Type::SineIn, Ease::Type::SineOut)
                                  ->OnComplete([ref] {
                                      UIGeneralPowerIndicator* i = ref.Get();
                                      if (!i) return;
                                      if (engine::GameObject* arrow = i->arrowImage.Get()) arrow->SetActive(false);
                                  });
    });
}

void UIGeneralPowerIndicator::Show() {
    UIGeneralPowerIndicator* self = instance.Get();
    if (!self) return;
    UpdateText(false);
    self->gameObject()->SetActive(true);
    // Stops a fade-out still running, whose end would switch the object off again. The new fade
    // starts from the current alpha, so there is no jump.
    TweenExtensions::KillActive(self->fadeTweenCase);
    if (engine::CanvasGroup* group = self->canvasGroup.Get()) self->fadeTweenCase = UITweenCases::DOFade(group, 1.0f, kFadeTime);
}

void UIGeneralPowerIndicator::ShowImmediately() {
    UIGeneralPowerIndicator* self = instance.Get();
    if (!self) return;
    UpdateText(false);
    // The fade must stop before the alpha is set, or it would go on overwriting the 1.
    TweenExtensions::KillActive(self->fadeTweenCase);
    self->gameObject()->SetActive(true);
    if (engine::CanvasGroup* group = self->canvasGroup.Get()) group->SetAlpha(1.0f);
}

void UIGeneralPowerIndicator::Hide() {
    UIGeneralPowerIndicator* self = instance.Get();
    if (!self) return;
    TweenExtensions::KillActive(self->fadeTweenCase);
    engine::CanvasGroup* group = self->canvasGroup.Get();
    if (!group) return;
    const engine::Ref<UIGeneralPowerIndicator> ref(self);
    // The object stays active until the fade ends, so the fade-out can be seen.
    self->fadeTweenCase = UITweenCases::DOFade(group, 0.0f, kFadeTime)->OnComplete([ref] {
        if (UIGeneralPowerIndicator* i = ref.Get()) i->gameObject()->SetActive(false);
    });
}

// Stops the fade where it is; alpha and active state stay as they are.
void UIGeneralPowerIndicator::Clear() {
    if (UIGeneralPowerIndicator* self = instance.Get()) TweenExtensions::KillActive(self->fadeTweenCase);
}

}  // namespace Vornay
