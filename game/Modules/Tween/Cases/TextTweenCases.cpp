/*
 * Creates the tweens for text size, alpha and colour. The three DOFontSize overloads are told
 * apart by the type of the text pointer, and that choice also fixes whether the size is an int or
 * a float. Target, timing and update method go to TweenFactory::Make first and the end value last.
 */
#include "game/Modules/Tween/Cases/TextTweenCases.h"

#include "game/Modules/Tween/Cases/TweenFactory.h"

namespace Vornay {

std::shared_ptr<TextTweenCases::TextFontSize> TextTweenCases::DOFontSize(engine::Text* tweenObject, int resultValue,
                                                                         float time, float delay, bool unscaledTime,
                                                                         UpdateMethod tweenType) {
    // With an int end value this case can only show whole sizes: on the way from 10 to 14, an
    // interpolated 12.9 is written as 12.
    return TweenFactory::Make<TextFontSize>("DOFontSize", tweenObject, time, delay, unscaledTime, tweenType,
                                            resultValue);
}

std::shared_ptr<TextTweenCases::DistanceFieldFontSize> TextTweenCases::DOFontSize(engine::DistanceFieldText* tweenObject,
                                                                        float resultValue, float time, float delay,
                                                                        bool unscaledTime, UpdateMethod tweenType) {
    // The end value may be fractional here: heading for 24.5, the running steps show whole sizes
    // and 24.5 itself is set at the end.
    return TweenFactory::Make<DistanceFieldFontSize>("DOFontSize", tweenObject, time, delay, unscaledTime, tweenType,
                                           resultValue);
}

std::shared_ptr<TextTweenCases::TextMeshFontSize> TextTweenCases::DOFontSize(engine::TextMesh* tweenObject,
                                                                             int resultValue, float time, float delay,
                                                                             bool unscaledTime,
                                                                             UpdateMethod tweenType) {
    return TweenFactory::Make<TextMeshFontSize>("DOFontSize", tweenObject, time, delay, unscaledTime, tweenType,
                                                resultValue);
}

std::shared_ptr<TextTweenCases::TextMeshFade> TextTweenCases::DOFade(engine::TextMesh* tweenObject, float resultValue,
                                                                     float time, float delay, bool unscaledTime,
                                                                     UpdateMethod tweenType) {
    // resultValue is the alpha to reach, for example 0 to fade the text out; the other channels
    // are not part of the tween.
    return TweenFactory::Make<TextMeshFade>("DOFade", tweenObject, time, delay, unscaledTime, tweenType, resultValue);
}

std::shared_ptr<TextTweenCases::TextMeshColor> TextTweenCases::DOColor(engine::TextMesh* tweenObject,
                                                                       engine::Color resultValue, float time,
                                                                       float delay, bool unscaledTime,
                                                                       UpdateMethod tweenType) {
    return TweenFactory::Make<TextMeshColor>("DOColor", tweenObject, time, delay, unscaledTime, tweenType, resultValue);
}

}  // namespace Vornay
