/*
 * Ties one on-screen button to one gamepad button, gated by focus and by a static set of tags that
 * all instances share. With the gamepad as input type, a press counts only while buttonTag has a
 * flag in that set and isInFocus is true. The press then takes buttonsToDisable out of the set and
 * puts buttonsToEnable in, which moves the gamepad from one screen's buttons to another's.
 */
#pragma once
// Lets an on-screen button be pressed from the gamepad while its screen's tag is live, and shows
// the pad button's icon while it has the focus.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ExtraComponents/ControlSystem/GamepadButtonType.h"
#include "game/ExtraComponents/ControlSystem/InputType.h"
#include "game/ExtraComponents/ControlSystem/UIGamepadButtonTag.h"
#include "game/Modules/Tween/TweenCase.h"

namespace Vornay {

class UIGamepadButton : public engine::Behaviour {
public:
    static constexpr float HIGHLIGHT_MIN_SCALE = 0.9f;
    static constexpr float HIGHLIGHT_MAX_SCALE = 1.2f;
    static constexpr float HIGHLIGHT_TIME = 1.0f;
    static constexpr float HIGHLIGHT_RETURN_TIME = 0.2f;
    // Frames after a pad press before the tags switch, so the screen that opens does not take the
    // same press.
    static constexpr int TAG_SWITCH_FRAME_DELAY = 2;

    GamepadButtonType buttonType = GamepadButtonType::A;
    // Left at None, this matches no active set, so the pad cannot press the button.
    UIGamepadButtonTag buttonTag = UIGamepadButtonTag::None;
    UIGamepadButtonTag buttonsToDisable = UIGamepadButtonTag::None;
    UIGamepadButtonTag buttonsToEnable = UIGamepadButtonTag::None;
    // Change it through SetFocus at run time, which also refreshes the icon; a direct write does
    // not.
    bool isInFocus = false;
    engine::Ref<engine::Image> gamepadButtonIcon;

    [[nodiscard]] static UIGamepadButtonTag ActiveButtonTags() { return activeButtonTags; }
    // Flags already active stay. From MainMenu (2), enabling Settings (1) gives 3, and disabling
    // MainMenu then leaves 3 & ~2 = 1.
    static void EnableTag(UIGamepadButtonTag tags) { activeButtonTags = activeButtonTags | tags; }
    static void DisableTag(UIGamepadButtonTag tags) { activeButtonTags = activeButtonTags & ~tags; }
    static void DisableAllTags() { activeButtonTags = UIGamepadButtonTag::None; }
    // Must match the initial value of activeButtonTags, so that a reset equals a fresh start.
    static void ResetTags() { activeButtonTags = UIGamepadButtonTag::MainMenu; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void SetFocus(bool focus);
    void StartHighlight();
    void StopHighLight();

    template <class V>
    void Fields(V& v) {
        v("buttonType", buttonType);
        v("buttonTag", buttonTag);
        v("buttonsToDisable", buttonsToDisable);
        v("buttonsToEnable", buttonsToEnable);
        v("isInFocus", isInFocus);
        v("gamepadButtonIcon", gamepadButtonIcon);
    }

private:
    void OnInputChanged(InputType type);
    void OnButtonClicked();
    void SwitchTags() const;
    void UpdateIconVisibility();

    static inline UIGamepadButtonTag activeButtonTags = UIGamepadButtonTag::MainMenu;

    engine::Ref<engine::Button> button;
    // Both tokens are kept because OnDestroy needs them to remove exactly the listeners Awake
    // added.
    engine::EventToken inputToken = 0;
    engine::EventToken clickToken = 0;
    std::shared_ptr<TweenCase> highlightTweenCase;
    std::shared_ptr<TweenCase> returnTweenCase;
};

}  // namespace Vornay
