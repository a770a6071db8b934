#pragma once
// The gear button of the main menu with its drop-down column of settings buttons (sound,
// vibration, links). The gear shows and hides the column with a staggered authored animation;
// the whole panel can also be scaled in and out.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "game/ExtraComponents/SettingsPanel/SettingsAnimation.h"
#include "game/ExtraComponents/SettingsPanel/SettingsButtonBase.h"
#include "game/Scripts/UI/UIScaleAnimation.h"

namespace Vornay {

struct SettingsButtonInfo {
    engine::Ref<SettingsButtonBase> settingsButton;

    template <class V>
    void Fields(V& v) {
        v("settingsButton", settingsButton);
    }
};

class SettingsPanel : public engine::Behaviour {
public:
    using SettingsButtonInfo = Vornay::SettingsButtonInfo;

    // The whole panel's push scale.
    static constexpr float PANEL_SCALE_MULTIPLIER = 1.1f;
    static constexpr float PANEL_SCALE_DURATION = 0.5f;

    SettingsAnimation* settingsAnimation = nullptr;
    UIScaleAnimation mainRect;
    // Anchored position of the first button, and the step down to the next.
    float xPanelPosition = 0.0f;
    float yPanelPosition = 0.0f;
    float elementSpace = 100.0f;
    std::vector<SettingsButtonInfo> settingsButtonsInfo;

    // Switches every button off, prepares the animation and places the buttons.
    void Awake() override;
    void OnDestroy() override;

    // The gear's press: toggles the column (ignored while it animates).
    void SettingsButton();
    void Show();
    // The column is closed at once, or by its animation; a show still running stops.
    void Hide(bool immediately);

    static void ShowPanel(bool immediately);
    // Closes the column and scales the whole panel out.
    static void HidePanel(bool immediately);

    [[nodiscard]] static SettingsPanel* Instance() { return instance.Get(); }
    [[nodiscard]] static bool IsPanelActive() { return isPanelActive; }
    [[nodiscard]] UIScaleAnimation& MainRect() { return mainRect; }
    [[nodiscard]] const std::vector<SettingsButtonInfo>& SettingsButtonsInfo() const { return settingsButtonsInfo; }
    [[nodiscard]] bool IsActiveSettingsButton() const { return isActiveSettingsButton; }
    [[nodiscard]] bool IsAnimationActive() const { return isAnimationActive; }
    [[nodiscard]] const std::vector<engine::Vector2>& ButtonPositions() const { return buttonPositions; }

    template <class V>
    void Fields(V& v) {
        v("settingsAnimation", settingsAnimation);
        v("mainRect", mainRect);
        v("xPanelPosition", xPanelPosition);
        v("yPanelPosition", yPanelPosition);
        v("elementSpace", elementSpace);
        v("settingsButtonsInfo", settingsButtonsInfo);
    }

private:
    void InitAnimation();
    void InitPositions();
    void StopColumnAnimation();

    bool isActiveSettingsButton = false;
    bool isAnimationActive = false;
    std::vector<engine::Vector2> buttonPositions;
    engine::Coroutine columnRoutine;

    static inline engine::Ref<SettingsPanel> instance;
    static inline bool isPanelActive = false;
    static const bool resetHookRegistered;
};

}  // namespace Vornay
