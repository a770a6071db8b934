/*
 * Samples a curve at progress scaled by its last key's time.
 */
#include "game/Modules/Tween/Easing/AnimationCurveEasingFunction.h"

#include <utility>

namespace Vornay {

// totalEasingTime reads the member curve, so easingCurve must stay declared before it.
AnimationCurveEasingFunction::AnimationCurveEasingFunction(engine::AnimationCurve easingCurve_)
    : easingCurve(std::move(easingCurve_)),
      totalEasingTime(easingCurve.keys.empty() ? 0.0f : easingCurve.keys.back().time) {}

float AnimationCurveEasingFunction::Interpolate(float p) const { return easingCurve.Evaluate(p * totalEasingTime); }

}  // namespace Vornay
