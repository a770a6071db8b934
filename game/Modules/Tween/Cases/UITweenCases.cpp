/*
 * Starts fade and preferred-height tweens by handing each request to TweenFactory::Make, which
 * builds the case, applies delay, duration, time mode and update method, then starts it. The
 * result is a case already started.
 */
#include "game/Modules/Tween/Cases/UITweenCases.h"

#include "game/Modules/Tween/Cases/TweenFactory.h"

namespace Vornay {

std::shared_ptr<UITweenCases::CanvasGroupFade> UITweenCases::DOFade(engine::CanvasGroup* tweenObject, float resultValue,
                                                                    float time, float delay, bool unscaledTime,
                                                                    UpdateMethod tweenType) {
    // resultValue goes last because Make forwards its trailing arguments to the case's
    // constructor, after the target.
    return TweenFactory::Make<CanvasGroupFade>("DOFade", tweenObject, time, delay, unscaledTime, tweenType,
                                               resultValue);
}

std::shared_ptr<UITweenCases::LayoutElementPrefferedHeight> UITweenCases::DOPreferredHeight(
    engine::LayoutElement* tweenObject, float resultValue, float time, float delay, bool unscaledTime,
    UpdateMethod tweenType) {
    return TweenFactory::Make<LayoutElementPrefferedHeight>("DOPreferredHeight", tweenObject, time, delay, unscaledTime,
                                                            tweenType, resultValue);
}

}  // namespace Vornay
