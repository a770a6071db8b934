/*
 * Hands the image and the timing to the tween factory, with the target fill last because it is the
 * argument specific to this case; the returned handle lets callers chain or kill it.
 */
#include "game/Scripts/UI/SlicedFilledImageExtensions.h"

#include "game/Modules/Tween/Cases/TweenFactory.h"

namespace Vornay {

std::shared_ptr<SlicedFilledImageExtensions::TweenCaseSlicedImageFill> SlicedFilledImageExtensions::DOFillAmount(
    SlicedFilledImage* tweenObject, float resultValue, float time, float delay, bool unscaledTime,
    UpdateMethod tweenType) {
    return TweenFactory::Make<TweenCaseSlicedImageFill>("DOFillAmount", tweenObject, time, delay, unscaledTime,
                                                        tweenType, resultValue);
}

}  // namespace Vornay
