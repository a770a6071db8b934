/*
 * Supplies the fade steps for the base class's staggered walk. AddExtraComponents collects one
 * canvas group per button, and the steps of Show and Hide look it up by the same index to tween
 * its alpha.
 */
#include "game/ExtraComponents/SettingsPanel/SettingsFadeAnimation.h"

#include "engine/assets/Registration.h"
#include "engine/core/GameObject.h"
#include "game/ExtraComponents/SettingsPanel/SettingsButtonBase.h"
#include "game/Modules/Tween/Cases/UITweenCases.h"

namespace Vornay {

ENGINE_ASSET(SettingsFadeAnimation);

void SettingsFadeAnimation::AddExtraComponents() {
    // One slot per button, missing ones included, so that group and button indices match.
    canvasGroups.assign(ButtonsCount(), {});
    for (std::size_t i = 0; i < ButtonsCount(); ++i) {
        SettingsButtonBase* button = ButtonAt(i);
        if (!button) continue;
        auto* group = button->gameObject()->GetComponent<engine::CanvasGroup>();
        if (!group) group = button->gameObject()->AddComponent<engine::CanvasGroup>();
        group->SetAlpha(0.0f);
        canvasGroups[i] = group;
    }
}

engine::CanvasGroup* SettingsFadeAnimation::GroupAt(int index) const {
    const auto i = static_cast<std::size_t>(index);
    return i < canvasGroups.size() ? canvasGroups[i].Get() : nullptr;
}

engine::Routine SettingsFadeAnimation::Show(AnimationCallback callback) {
    return RunShow(std::move(callback), [this](int index, SettingsButtonBase& button) -> std::shared_ptr<TweenCase> {
        // Puts the button back at its place in the column before it becomes visible.
        if (auto* rect = button.RectTransform()) rect->SetAnchoredPosition(RestPosition(index));
        button.gameObject()->SetActive(true);
        engine::CanvasGroup* group = GroupAt(index);
        // The button is already on at this point; without a group it simply appears with no fade.
        if (!group) return nullptr;
        // Restarts from transparent, since an interrupted animation may have left another alpha.
        group->SetAlpha(0.0f);
        return UITweenCases::DOFade(group, 1.0f, elementFadeDuration)->SetEasing(showEasing);
    });
}

engine::Routine SettingsFadeAnimation::Hide(AnimationCallback callback) {
    return RunHide(std::move(callback), [this](int index, SettingsButtonBase&) -> std::shared_ptr<TweenCase> {
        engine::CanvasGroup* group = GroupAt(index);
        if (!group) return nullptr;
        // No starting alpha is set here, so a half-shown button does not jump to full first.
        return UITweenCases::DOFade(group, 0.0f, elementFadeDuration)->SetEasing(hideEasing);
    });
}

}  // namespace Vornay
