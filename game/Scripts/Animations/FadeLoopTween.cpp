/*
 * Gives LoopingTween the alpha read on Awake, and the write and tween used for each run.
 */
#include "game/Scripts/Animations/FadeLoopTween.h"

#include "engine/assets/Registration.h"
#include "game/Modules/Tween/Cases/UITweenCases.h"

namespace Vornay {

ENGINE_COMPONENT(FadeLoopTween);

float FadeLoopTween::TargetValue(engine::CanvasGroup& component) { return component.alpha(); }

void FadeLoopTween::SetTargetValue(engine::CanvasGroup& component, const float& value) { component.SetAlpha(value); }

std::shared_ptr<TweenCase> FadeLoopTween::StartRun(engine::CanvasGroup& component, const float& end) {
    // Must not be null, as StartLoop dereferences the result at once.
    return UITweenCases::DOFade(&component, end, duration);
}

}  // namespace Vornay
