/*
 * Runs two separate things: the column of buttons, opened and closed by a coroutine from the
 * animation asset, and the whole panel, scaled through mainRect by static calls. Awake prepares
 * the animation and lays out the column. At most one column routine is kept, and starting a new
 * one stops the old. isAnimationActive blocks the gear during an animation, isActiveSettingsButton
 * tells which way the next press goes, and the static isPanelActive guards the panel's own show
 * and hide.
 */
#include "game/ExtraComponents/SettingsPanel/SettingsPanel.h"

#include "engine/assets/Registration.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodRegistry.h"

namespace Vornay {

ENGINE_COMPONENT(SettingsPanel);
ENGINE_METHOD(SettingsPanel, SettingsButton);

// Registers the reset of the static state during static initialisation; the bool's value carries
// nothing.
const bool SettingsPanel::resetHookRegistered = [] {
    engine::Engine::onReset().Add([] {
        instance = nullptr;
        isPanelActive = false;
    });
    return true;
}();

void SettingsPanel::Awake() {
    instance = this;
    for (const auto& info : settingsButtonsInfo) {
        if (auto* button = info.settingsButton.Get()) button->gameObject()->SetActive(false);
    }
    // Runs before the buttons get their Init in InitPositions, so AddExtraComponents cannot yet
    // rely on a button's RectTransform or rest position.
    InitAnimation();
    InitPositions();
}

void SettingsPanel::OnDestroy() {
    // When another panel has become the instance, its state is left alone.
    if (!instance || instance.Get() == this) {
        instance = nullptr;
        isPanelActive = false;
    }
}

void SettingsPanel::InitAnimation() {
    if (settingsAnimation) settingsAnimation->Init(this);
}

// Inactive or missing buttons take no space and keep a zero entry, so indices still match. With y
// starting at 0, a space of 100 and the second of three buttons inactive, the first sits at 0 and
// the third at -100.
void SettingsPanel::InitPositions() {
    buttonPositions.assign(settingsButtonsInfo.size(), engine::Vector2::zero);
    float y = yPanelPosition;
    for (std::size_t i = 0; i < settingsButtonsInfo.size(); ++i) {
        SettingsButtonBase* button = settingsButtonsInfo[i].settingsButton.Get();
        if (!button) {
            engine::Debug::Log("[Settings Panel]: Button reference is missing!");
            continue;
        }
        button->Init(static_cast<int>(i), this);
        if (!button->IsActive()) continue;
        const engine::Vector2 position{xPanelPosition, y};
        if (auto* rect = button->RectTransform()) rect->SetAnchoredPosition(position);
        buttonPositions[i] = position;
        y -= elementSpace;
    }
}

void SettingsPanel::SettingsButton() {
    // A press during an animation changes nothing and makes no sound.
    if (isAnimationActive) return;
    if (isActiveSettingsButton) {
        Hide(false);
    } else {
        Show();
        isActiveSettingsButton = true;
    }
    SettingsButtonBase::PlayButtonSound();
}

void SettingsPanel::StopColumnAnimation() {
    // A stopped routine no longer reaches its callback, so isAnimationActive has to be set again
    // by whoever stops it.
    StopCoroutine(columnRoutine);
    columnRoutine = {};
}

void SettingsPanel::Show() {
    StopColumnAnimation();
    if (!settingsAnimation) {
        engine::Debug::LogError("[Settings Panel]: No settings animation is set!");
        return;
    }
    isAnimationActive = true;
    // The callback may run after the panel is gone, so it holds a Ref instead of this.
    const engine::Ref<SettingsPanel> self(this);
    columnRoutine = StartCoroutine(settingsAnimation->Show([self] {
        if (SettingsPanel* panel = self.Get()) panel->isAnimationActive = false;
    }));
}

void SettingsPanel::Hide(bool immediately) {
    // Whatever column animation runs gives way to this one.
    StopColumnAnimation();
    // Cleared at the start of the hide, not at its end.
    isActiveSettingsButton = false;
    if (immediately || !settingsAnimation) {
        // The button tweens run apart from the coroutine, so stopping the routine does not end
        // them.
        if (settingsAnimation) settingsAnimation->KillElementTweens();
        for (auto it = settingsButtonsInfo.rbegin(); it != settingsButtonsInfo.rend(); ++it) {
            if (auto* button = it->settingsButton.Get()) button->gameObject()->SetActive(false);
        }
        isAnimationActive = false;
        return;
    }
    isAnimationActive = true;
    const engine::Ref<SettingsPanel> self(this);
    columnRoutine = StartCoroutine(settingsAnimation->Hide([self] {
        if (SettingsPanel* panel = self.Get()) panel->isAnimationActive = false;
    }));
}

void SettingsPanel::ShowPanel(bool immediately) {
    if (isPanelActive) return;
    // The flag is set even when no panel exists.
    isPanelActive = true;
    if (SettingsPanel* panel = instance.Get()) {
        panel->mainRect.Show(PANEL_SCALE_MULTIPLIER, PANEL_SCALE_DURATION, 0.0f, immediately, nullptr);
    }
}

void SettingsPanel::HidePanel(bool immediately) {
    if (!isPanelActive) return;
    isPanelActive = false;
    SettingsPanel* panel = instance.Get();
    if (!panel) return;
    // Closes the column in the same manner as the panel, at once or animated, while the panel
    // scales out.
    panel->Hide(immediately);
    panel->mainRect.Hide(PANEL_SCALE_MULTIPLIER, PANEL_SCALE_DURATION, 0.0f, immediately, nullptr);
}

}  // namespace Vornay
