#pragma once
// An unnamed easing over a curve given at run time (TweenCase::SetCurveEasing).

#include "engine/math/AnimationCurve.h"
#include "game/Modules/Tween/Easing/Ease.h"

namespace Vornay {

class AnimationCurveEasingFunction final : public Ease::IEasingFunction {
public:
    explicit AnimationCurveEasingFunction(engine::AnimationCurve easingCurve);

    [[nodiscard]] float Interpolate(float p) const override;
    [[nodiscard]] float TotalEasingTime() const { return totalEasingTime; }

private:
    engine::AnimationCurve easingCurve;
    float totalEasingTime = 0.0f;
};

}  // namespace Vornay
