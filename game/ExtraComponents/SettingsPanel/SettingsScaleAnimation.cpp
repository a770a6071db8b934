/*
 * Grows the buttons from zero to full scale and shrinks them back, with one tween per button built
 * for the base class's RunShow and RunHide. Position isn't animated here: Show only puts the
 * button at rest.
 */
#include "game/ExtraComponents/SettingsPanel/SettingsScaleAnimation.h"

#include "engine/assets/Registration.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "game/ExtraComponents/SettingsPanel/SettingsButtonBase.h"
#include "game/Modules/Tween/Cases/TransformTweenCases.h"

namespace Vornay {

ENGINE_ASSET(SettingsScaleAnimation);

engine::Routine SettingsScaleAnimation::Show(AnimationCallback callback) {
    return RunShow(std::move(callback), [this](int index, SettingsButtonBase& button) -> std::shared_ptr<TweenCase> {
        button.gameObject()->SetActive(true);
        if (auto* rect = button.RectTransform()) rect->SetAnchoredPosition(RestPosition(index));
        // Start from zero whatever scale the button had; one still at 1 would have nothing to grow
        // through.
        button.transform()->SetLocalScale(engine::Vector3::zero);
        return TransformTweenCases::DOScale(&button, 1.0f, elementMovementDuration)->SetEasing(showEasing);
    });
}

engine::Routine SettingsScaleAnimation::Hide(AnimationCallback callback) {
    return RunHide(std::move(callback), [this](int, SettingsButtonBase& button) -> std::shared_ptr<TweenCase> {
        return TransformTweenCases::DOScale(&button, 0.0f, elementMovementDuration)->SetEasing(hideEasing);
    });
}

}  // namespace Vornay
