/*
 * Animates a UI image's fill amount through an accessor plugged into PropertyTweenCase.
 */
#pragma once
// Factories that animate a UI image's fill.

#include <memory>

#include "engine/ui/Image.h"
#include "game/Modules/Tween/Cases/PropertyTweenCase.h"
#include "game/Modules/Tween/UpdateMethod.h"

namespace Vornay {

class ImageTweenCases {
    struct FillAccess {
        static float Get(const engine::Image& i) { return i.fillAmount(); }
        static void Set(engine::Image& i, float v) { i.SetFillAmount(v); }
    };

public:
    using ImageFill = PropertyTweenCase<engine::Image, float, FillAccess>;

    // resultValue is an absolute fill amount, not a change: from 0.2 to 1, an eased progress of
    // 0.5 writes 0.2 + 0.8 x 0.5 = 0.6.
    static std::shared_ptr<ImageFill> DOFillAmount(engine::Image* tweenObject, float resultValue, float time,
                                                   float delay = 0.0f, bool unscaledTime = false,
                                                   UpdateMethod tweenType = UpdateMethod::PerFrame);
};

}  // namespace Vornay
