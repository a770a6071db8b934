#pragma once
// A named easing drawn from an authored curve; the curve's time range is stretched onto progress
// 0 to 1 and its values are not clamped, so a curve may overshoot.

#include <string>

#include "engine/math/AnimationCurve.h"
#include "game/Modules/Tween/Easing/Ease.h"

namespace Vornay {

class CustomEasingFunction : public Ease::IEasingFunction {
public:
    CustomEasingFunction() = default;
    CustomEasingFunction(std::string name, engine::AnimationCurve easingCurve);

    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] const engine::AnimationCurve& EasingCurve() const { return easingCurve; }
    [[nodiscard]] float TotalEasingTime() const { return totalEasingTime; }

    // Reads the time of the curve's last key (0 for a curve without keys).
    void Initialise();
    [[nodiscard]] float Interpolate(float p) const override;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("easingCurve", easingCurve);
    }

private:
    std::string name;
    engine::AnimationCurve easingCurve;
    float totalEasingTime = 0.0f;
};

}  // namespace Vornay
