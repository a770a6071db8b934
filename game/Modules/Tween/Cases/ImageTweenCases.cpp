/*
 * Creates the fill tween by passing the image, the timing and the final fill amount to the tween
 * factory.
 */
#include "game/Modules/Tween/Cases/ImageTweenCases.h"

#include "game/Modules/Tween/Cases/TweenFactory.h"

namespace Vornay {

std::shared_ptr<ImageTweenCases::ImageFill> ImageTweenCases::DOFillAmount(engine::Image* tweenObject, float resultValue,
                                                                          float time, float delay, bool unscaledTime,
                                                                          UpdateMethod tweenType) {
    // ImageFill reads the starting fill itself, so only the end value is passed.
    return TweenFactory::Make<ImageFill>("DOFillAmount", tweenObject, time, delay, unscaledTime, tweenType,
                                         resultValue);
}

}  // namespace Vornay
