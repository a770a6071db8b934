/*
 * Samples a named curve at progress scaled by its last key's time, which Initialise caches.
 */
#include "game/Modules/Tween/Easing/CustomEasingFunction.h"

#include <utility>

namespace Vornay {

CustomEasingFunction::CustomEasingFunction(std::string name_, engine::AnimationCurve easingCurve_)
    : name(std::move(name_)), easingCurve(std::move(easingCurve_)) {
    Initialise();
}

// Must run again after Fields changes the curve, since Fields leaves totalEasingTime alone.
void CustomEasingFunction::Initialise() {
    totalEasingTime = easingCurve.keys.empty() ? 0.0f : easingCurve.keys.back().time;
}

float CustomEasingFunction::Interpolate(float p) const { return easingCurve.Evaluate(p * totalEasingTime); }

}  // namespace Vornay
