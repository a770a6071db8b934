/*
 * Holds the shared timing of the column animations. Init ties the asset to a panel and lets the
 * subclass prepare the buttons; the subclass's Show and Hide then pass a step function to RunShow
 * or RunHide. These walk the buttons in opposite directions, start one tween per active button
 * through the step and call back at the end. Each button's latest tween is kept by index, so a new
 * one can replace it.
 */
#include "game/ExtraComponents/SettingsPanel/SettingsAnimation.h"

#include "engine/assets/Registration.h"
#include "engine/core/GameObject.h"
#include "game/ExtraComponents/SettingsPanel/SettingsButtonBase.h"
#include "game/ExtraComponents/SettingsPanel/SettingsPanel.h"
#include "game/Modules/Tween/TweenExtensions.h"

namespace Vornay {

ENGINE_ASSET(SettingsAnimation);

void SettingsAnimation::Init(SettingsPanel* panel) {
    settingsPanel = panel;
    // Points into the panel's own vector rather than copying it, so it is valid only as long as
    // that panel lives.
    settingsButtonsInfo = panel ? &panel->settingsButtonsInfo : nullptr;
    elementTweens.clear();
    AddExtraComponents();
}

std::size_t SettingsAnimation::ButtonsCount() const { return settingsButtonsInfo ? settingsButtonsInfo->size() : 0; }

SettingsButtonBase* SettingsAnimation::ButtonAt(std::size_t index) const {
    if (!settingsButtonsInfo || index >= settingsButtonsInfo->size()) return nullptr;
    return (*settingsButtonsInfo)[index].settingsButton.Get();
}

// Gives zero without a panel or for an index out of range; a negative index becomes a huge
// unsigned value and fails the same test.
engine::Vector2 SettingsAnimation::RestPosition(int index) const {
    const SettingsPanel* panel = settingsPanel.Get();
    const auto i = static_cast<std::size_t>(index);
    if (!panel || i >= panel->ButtonPositions().size()) return engine::Vector2::zero;
    return panel->ButtonPositions()[i];
}

void SettingsAnimation::Track(std::size_t index, const std::shared_ptr<TweenCase>& tween) {
    // Skipped buttons leave null slots, so a slot's index stays equal to its button's index.
    if (elementTweens.size() <= index) elementTweens.resize(index + 1);
    elementTweens[index] = tween;
}

void SettingsAnimation::KillElementTweens() {
    TweenExtensions::KillActive(elementTweens);
    elementTweens.clear();
}

namespace {

bool Running(const std::shared_ptr<TweenCase>& tween) {
    return tween && tween->IsActive() && !tween->IsCompleted();
}

}  // namespace

// With no initial delay and an element delay of 0.05, the third active button starts after about
// 0.1 seconds, whether or not the first tweens have ended.
engine::Routine SettingsAnimation::RunShow(AnimationCallback callback, ElementStep step) {
    co_await engine::WaitForSeconds(initialDelay);
    std::shared_ptr<TweenCase> last;
    for (std::size_t i = 0; i < ButtonsCount(); ++i) {
        SettingsButtonBase* button = ButtonAt(i);
        // A missing button was reported when the panel placed its buttons.
        if (!button || !button->IsActive()) continue;
        // The button's earlier tween, perhaps from an interrupted hide, must end before the step
        // starts a new one, or both would drive the same button.
        if (i < elementTweens.size()) TweenExtensions::KillActive(elementTweens[i]);
        last = step(static_cast<int>(i), *button);
        Track(i, last);
        co_await engine::WaitForSeconds(elementDelay);
    }
    while (Running(last)) co_await engine::NextFrame();
    // Only the tween started last is waited for. If the last step gave none, the callback follows
    // the final element delay directly.
    if (callback) callback();
}

engine::Routine SettingsAnimation::RunHide(AnimationCallback callback, ElementStep step) {
    co_await engine::WaitForSeconds(initialDelay);
    std::shared_ptr<TweenCase> last;
    for (std::size_t n = ButtonsCount(); n > 0; --n) {
        const std::size_t i = n - 1;
        SettingsButtonBase* button = ButtonAt(i);
        if (!button || !button->IsActive()) continue;
        if (i < elementTweens.size()) TweenExtensions::KillActive(elementTweens[i]);
        last = step(static_cast<int>(i), *button);
        if (last) {
            // The completion may come after the button is destroyed, so the callback holds a Ref
            // and tests it.
            const engine::Ref<engine::GameObject> object(button->gameObject());
            last->OnComplete([object] {
                if (auto* go = object.Get()) go->SetActive(false);
            });
        } else {
            // Without a tween there is no completion to wait for, so the button goes off now.
            button->gameObject()->SetActive(false);
        }
        Track(i, last);
        co_await engine::WaitForSeconds(elementDelay);
    }
    while (Running(last)) co_await engine::NextFrame();
    if (callback) callback();
}

}  // namespace Vornay
