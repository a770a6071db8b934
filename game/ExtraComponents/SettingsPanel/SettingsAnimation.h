#pragma once
// The show and hide animation of the settings column: authored assets of three kinds (fade, slide,
// scale), each staggering the buttons one after another in game time.

#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "game/Modules/Tween/Easing/Ease.h"
#include "game/Modules/Tween/TweenCase.h"

namespace Vornay {

class SettingsPanel;
class SettingsButtonBase;
struct SettingsButtonInfo;

class SettingsAnimation : public engine::Asset {
public:
    using AnimationCallback = std::function<void()>;

    // Seconds before the first button, and between one button and the next.
    float initialDelay = 0.0f;
    float elementDelay = 0.05f;
    Ease::Type showEasing = Ease::Type::BackOut;
    Ease::Type hideEasing = Ease::Type::BackIn;

    void Init(SettingsPanel* settingsPanel);

    // One-time preparation of the buttons.
    virtual void AddExtraComponents() {}
    // Shows the column button by button, then calls back.
    virtual engine::Routine Show(AnimationCallback callback) = 0;
    // Hides it from the last button to the first, then calls back.
    virtual engine::Routine Hide(AnimationCallback callback) = 0;

    // Stops the buttons' running tweens (a hide at once).
    void KillElementTweens();

    template <class V>
    void Fields(V& v) {
        v("initialDelay", initialDelay);
        v("elementDelay", elementDelay);
        v("showEasing", showEasing);
        v("hideEasing", hideEasing);
    }

protected:
    // Starts one button's tween; null when nothing was started.
    using ElementStep = std::function<std::shared_ptr<TweenCase>(int index, SettingsButtonBase& button)>;

    engine::Routine RunShow(AnimationCallback callback, ElementStep step);
    // Each button is switched off when its tween completes.
    engine::Routine RunHide(AnimationCallback callback, ElementStep step);

    [[nodiscard]] SettingsPanel* Panel() const { return settingsPanel.Get(); }
    [[nodiscard]] const std::vector<SettingsButtonInfo>* ButtonsInfo() const { return settingsButtonsInfo; }
    // The button at that place, when set.
    [[nodiscard]] SettingsButtonBase* ButtonAt(std::size_t index) const;
    // Where the panel put that button.
    [[nodiscard]] engine::Vector2 RestPosition(int index) const;
    [[nodiscard]] std::size_t ButtonsCount() const;

    engine::Ref<SettingsPanel> settingsPanel;
    const std::vector<SettingsButtonInfo>* settingsButtonsInfo = nullptr;

private:
    void Track(std::size_t index, const std::shared_ptr<TweenCase>& tween);

    // The last tween of each button, killed before another is started on it.
    std::vector<std::shared_ptr<TweenCase>> elementTweens;
};

}  // namespace Vornay
