#pragma once
// Tweening the fill of a sliced fill image (progress bars).

#include <memory>

#include "game/Modules/Tween/Cases/PropertyTweenCase.h"
#include "game/Modules/Tween/UpdateMethod.h"
#include "game/Scripts/UI/SlicedFilledImage.h"

namespace Vornay {

class SlicedFilledImageExtensions {
    // Writes through the clamping setter, so an overshooting easing never leaves 0..1.
    struct FillAccess {
        static float Get(const SlicedFilledImage& image) { return image.fillAmount(); }
        static void Set(SlicedFilledImage& image, float value) { image.SetFillAmount(value); }
    };

public:
    using TweenCaseSlicedImageFill = PropertyTweenCase<SlicedFilledImage, float, FillAccess>;

    static std::shared_ptr<TweenCaseSlicedImageFill> DOFillAmount(SlicedFilledImage* tweenObject, float resultValue,
                                                                  float time, float delay = 0.0f,
                                                                  bool unscaledTime = false,
                                                                  UpdateMethod tweenType = UpdateMethod::PerFrame);
};

}  // namespace Vornay
