/*
 * Show and Hide differ only in the start scale, the end scale and the split of the duration, and
 * Push does the work for both. The single tween handle means the latest call wins.
 */
#include "game/Scripts/UI/UIScaleAnimation.h"

#include "engine/math/Vector3.h"
#include "game/Modules/Tween/Cases/TransformTweenCases.h"
#include "game/Modules/Tween/TweenExtensions.h"

namespace Vornay {

void UIScaleAnimation::Show(float scaleMultiplier, float duration, float delay, bool immediately,
                            SimpleCallback onCompleted) {
    Push(0.0f, scaleMultiplier, 1.0f, SHOW_FIRST_STAGE, duration, delay, immediately, std::move(onCompleted));
}

void UIScaleAnimation::Hide(float scaleMultiplier, float duration, float delay, bool immediately,
                            SimpleCallback onCompleted) {
    // No start scale is passed, so hiding in the middle of a show continues from the size on
    // screen without a jump.
    Push(std::nullopt, scaleMultiplier, 0.0f, HIDE_FIRST_STAGE, duration, delay, immediately, std::move(onCompleted));
}

void UIScaleAnimation::Push(std::optional<float> from, float scaleMultiplier, float end, float firstStage, float duration,
                            float delay, bool immediately, SimpleCallback onCompleted) {
    // Stops the earlier push before the scale is touched, since both would write the same
    // transform.
    TweenExtensions::KillActive(scaleTweenCase);
    engine::RectTransform* r = rect.Get();
    if (immediately || !r) {
        if (r) r->SetLocalScale(engine::Vector3::one * end);
        if (onCompleted) onCompleted();
        return;
    }
    if (from) r->SetLocalScale(engine::Vector3::one * *from);
    // The two stage times add up to the duration: showing over 0.5 grows for 0.32 and settles for
    // 0.18.
    scaleTweenCase = TransformTweenCases::DOPushScale(r, scaleMultiplier, end, duration * firstStage,
                                                      duration * (1.0f - firstStage), Ease::Type::CubicOut,
                                                      Ease::Type::CubicIn, delay)
                         ->OnComplete(std::move(onCompleted));
}

}  // namespace Vornay
