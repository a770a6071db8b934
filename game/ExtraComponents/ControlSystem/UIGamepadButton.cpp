/*
 * Fires an on-screen button's click from the gamepad and keeps its icon in step with the input
 * type and the focus. Awake subscribes to input changes and to the button's clicks, and OnDestroy
 * undoes both. A pad press is found in Update, which queues the tag switch and then invokes the
 * click; with other input types the click itself switches the tags through OnButtonClicked. The
 * active tags are static, so one button's switch affects all the others.
 */
#include "game/ExtraComponents/ControlSystem/UIGamepadButton.h"

#include "engine/assets/Registration.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "game/ExtraComponents/ControlSystem/Control.h"
#include "game/ExtraComponents/ControlSystem/GamepadControl.h"
#include "game/Modules/Tween/Cases/TransformTweenCases.h"
#include "game/Modules/Tween/Tween.h"
#include "game/Modules/Tween/TweenExtensions.h"

namespace Vornay {

ENGINE_COMPONENT(UIGamepadButton);

namespace {

// Runs during static initialisation, so the hook is in place without any button existing. The
// variable is there only to run its initialiser.
[[maybe_unused]] const bool resetHooked = [] {
    engine::Engine::onReset().Add([] { UIGamepadButton::ResetTags(); });
    return true;
}();

}  // namespace

void UIGamepadButton::Awake() {
    button = GetComponent<engine::Button>();
    // Called by hand because the event reports only later changes, and the icon needs its sprite
    // and visibility from the start.
    OnInputChanged(Control::GetInputType());
    // The callback captures a bare this, which is why OnDestroy must remove it.
    inputToken = Control::OnInputChanged().Add([this](InputType type) { OnInputChanged(type); });
    if (engine::Button* b = button.Get()) clickToken = b->onClick().AddListener([this] { OnButtonClicked(); });
}

void UIGamepadButton::OnDestroy() {
    Control::OnInputChanged().Remove(inputToken);
    if (engine::Button* b = button.Get()) b->onClick().RemoveListener(clickToken);
    TweenExtensions::KillActive(highlightTweenCase);
    TweenExtensions::KillActive(returnTweenCase);
}

void UIGamepadButton::Update() {
    if (Control::GetInputType() != InputType::Gamepad) return;
    // One shared flag is enough: a button tagged Settings and Pause (1 | 32 = 33) answers while
    // only Pause is active, as 33 & 32 = 32.
    if ((buttonTag & activeButtonTags) == UIGamepadButtonTag::None || !isInFocus) return;
    if (!GamepadControl::WasButtonPressedThisFrame(buttonType)) return;

    // Copied so the delayed callback does not touch this button, which the click may have
    // destroyed by then.
    const UIGamepadButtonTag toDisable = buttonsToDisable;
    const UIGamepadButtonTag toEnable = buttonsToEnable;
    Tween::NextFrame(
        [toDisable, toEnable] {
            // Disabling comes first, so a tag in both sets ends up enabled.
            DisableTag(toDisable);
            EnableTag(toEnable);
        },
        TAG_SWITCH_FRAME_DELAY, true);
    if (engine::Button* b = button.Get()) b->onClick().Invoke();
}

void UIGamepadButton::OnButtonClicked() {
    // With a gamepad the press itself switched the tags.
    if (Control::GetInputType() != InputType::Gamepad) SwitchTags();
}

void UIGamepadButton::SwitchTags() const {
    DisableTag(buttonsToDisable);
    EnableTag(buttonsToEnable);
}

void UIGamepadButton::OnInputChanged(InputType) {
    UpdateIconVisibility();
    engine::Image* icon = gamepadButtonIcon.Get();
    if (!icon) return;
    // Without gamepad data the icon keeps the sprite it had.
    if (GamepadData* data = Control::GetGamepadData()) icon->SetSprite(data->GetButtonIcon(buttonType));
}

void UIGamepadButton::SetFocus(bool focus) {
    isInFocus = focus;
    UpdateIconVisibility();
}

void UIGamepadButton::UpdateIconVisibility() {
    if (engine::Image* icon = gamepadButtonIcon.Get()) {
        icon->gameObject()->SetActive(isInFocus && Control::GetInputType() == InputType::Gamepad);
    }
}

void UIGamepadButton::StartHighlight() {
    TweenExtensions::KillActive(highlightTweenCase);
    // A return still running would fight the new pulse over the icon's scale.
    TweenExtensions::KillActive(returnTweenCase);
    engine::Image* icon = gamepadButtonIcon.Get();
    if (!icon) return;
    highlightTweenCase = TransformTweenCases::DOPingPongScale(icon, HIGHLIGHT_MIN_SCALE, HIGHLIGHT_MAX_SCALE,
                                                               HIGHLIGHT_TIME, Ease::Type::SineInOut,
                                                               Ease::Type::SineInOut);
    // The callback starts the next pulse, which makes the highlight loop until it is killed. The
    // Ref lets it notice that the button is gone.
    engine::Ref<UIGamepadButton> self(this);
    highlightTweenCase->OnComplete([self] {
        if (UIGamepadButton* b = self.Get()) b->StartHighlight();
    });
}

void UIGamepadButton::StopHighLight() {
    TweenExtensions::KillActive(highlightTweenCase);
    engine::Image* icon = gamepadButtonIcon.Get();
    if (!icon) return;
    // Eases back to normal size from wherever the pulse left the icon.
    returnTweenCase = TransformTweenCases::DOScale(icon, 1.0f, HIGHLIGHT_RETURN_TIME)->SetEasing(Ease::Type::SineOut);
}

}  // namespace Vornay
