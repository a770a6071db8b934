#include "game/Scripts/UI/UIScaleAnimation.h"

#include "engine/math/Vector3.h"
#include "game/Modules/Tween/Cases/TransformTweenCases.h"
#include "game/Modules/Tween/TweenExtensions.h"

namespace Vornay {

void UIScaleAnimation::Show(float scaleMultiplier, float duration, float delay, bool immediately,
                            SimpleCallback onCompleted) {
    TweenExtensions::KillActive(scaleTweenCase);
    engine::RectTransform* r = rect.Get();
    if (immediately || !r) {
        if (r) r->SetLocalScale(engine::Vector3::one);
        if (onCompleted) onCompleted();
        return;
    }
    r->SetLocalScale(engine::Vector3::zero);
    scaleTweenCase = TransformTweenCases::DOPushScale(r, scaleMultiplier, 1.0f, duration * SHOW_FIRST_STAGE,
                                                      duration * (1.0f - SHOW_FIRST_STAGE), Ease::Type::CubicOut,
                                                      Ease::Type::CubicIn, delay)
                         ->OnComplete(std::move(onCompleted));
}

void UIScaleAnimation::Hide(float scaleMultiplier, float duration, float delay, bool immediately,
                            SimpleCallback onCompleted) {
    TweenExtensions::KillActive(scaleTweenCase);
    engine::RectTransform* r = rect.Get();
    if (immediately || !r) {
        if (r) r->SetLocalScale(engine::Vector3::zero);
        if (onCompleted) onCompleted();
        return;
    }
    scaleTweenCase = TransformTweenCases::DOPushScale(r, scaleMultiplier, 0.0f, duration * HIDE_FIRST_STAGE,
                                                      duration * (1.0f - HIDE_FIRST_STAGE), Ease::Type::CubicOut,
                                                      Ease::Type::CubicIn, delay)
                         ->OnComplete(std::move(onCompleted));
}

}  // namespace Vornay
