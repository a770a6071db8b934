/*
 * Creates the colour and alpha tweens of a UI graphic. The two share the timing arguments and
 * differ in the type of the result: a whole colour for DOColor, a single float for DOFade.
 */
#include "game/Modules/Tween/Cases/GraphicTweenCases.h"

#include "game/Modules/Tween/Cases/TweenFactory.h"

namespace Vornay {

std::shared_ptr<GraphicTweenCases::GraphicColor> GraphicTweenCases::DOColor(engine::Graphic* tweenObject,
                                                                            engine::Color resultValue, float time,
                                                                            float delay, bool unscaledTime,
                                                                            UpdateMethod tweenType) {
    return TweenFactory::Make<GraphicColor>("DOColor", tweenObject, time, delay, unscaledTime, tweenType, resultValue);
}

std::shared_ptr<GraphicTweenCases::Fade> GraphicTweenCases::DOFade(engine::Graphic* tweenObject, float resultValue,
                                                                   float time, float delay, bool unscaledTime,
                                                                   UpdateMethod tweenType) {
    // The result is the final alpha itself, not a factor: 0.5 on a graphic with alpha 0.8 ends at
    // 0.5.
    return TweenFactory::Make<Fade>("DOFade", tweenObject, time, delay, unscaledTime, tweenType, resultValue);
}

}  // namespace Vornay
