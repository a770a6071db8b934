/*
 * Slides the buttons along x between their rest position and a point offsetPosition away, by
 * giving the base class's RunShow and RunHide a function that builds the tween for one button.
 * Both directions work from RestPosition(index), so Hide ends where the next Show starts.
 */
#include "game/ExtraComponents/SettingsPanel/SettingsPositionAnimation.h"

#include "engine/assets/Registration.h"
#include "engine/core/GameObject.h"
#include "game/ExtraComponents/SettingsPanel/SettingsButtonBase.h"
#include "game/Modules/Tween/Cases/RectTransformTweenCases.h"

namespace Vornay {

ENGINE_ASSET(SettingsPositionAnimation);

engine::Routine SettingsPositionAnimation::Show(AnimationCallback callback) {
    return RunShow(std::move(callback), [this](int index, SettingsButtonBase& button) -> std::shared_ptr<TweenCase> {
        engine::RectTransform* rect = button.RectTransform();
        const engine::Vector2 rest = RestPosition(index);
        // Move the button off before activating it, so it can't appear at rest first. With an
        // offset of 200, a rest of (0, -80) starts at (200, -80).
        if (rect) rect->SetAnchoredPosition(rest + engine::Vector2{offsetPosition, 0.0f});
        button.gameObject()->SetActive(true);
        if (!rect) return nullptr;
        return RectTransformTweenCases::DOAnchoredPosition(rect, rest, elementMovementDuration)->SetEasing(showEasing);
    });
}

engine::Routine SettingsPositionAnimation::Hide(AnimationCallback callback) {
    return RunHide(std::move(callback), [this](int index, SettingsButtonBase& button) -> std::shared_ptr<TweenCase> {
        engine::RectTransform* rect = button.RectTransform();
        if (!rect) return nullptr;
        const engine::Vector2 away = RestPosition(index) + engine::Vector2{offsetPosition, 0.0f};
        return RectTransformTweenCases::DOAnchoredPosition(rect, away, elementMovementDuration)->SetEasing(hideEasing);
    });
}

}  // namespace Vornay
