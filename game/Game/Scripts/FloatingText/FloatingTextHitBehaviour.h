#pragma once
// A damage number: pops up tilted and enlarged, straightens and shrinks to its normal size, then
// switches itself off. Settles at its authored size whatever the spawn scale.

#include <string>

#include "game/Game/Scripts/FloatingText/ScalingFloatingTextBehaviour.h"

namespace Vornay::Brellix {

class FloatingTextHitBehaviour : public ScalingFloatingTextBehaviour {
public:
    static constexpr float TILT_X = 70.0f;
    static constexpr float TILT_Z = 18.0f;

    float delay = 0.1f;
    float disableDelay = 0.3f;
    float scale = 1.5f;

    FloatingTextHitBehaviour()
        : ScalingFloatingTextBehaviour(0.2f, Ease::Type::CubicOut, 0.2f, Ease::Type::CubicOut) {}

    void Activate(const std::string& text, float scale) override;

    template <class V>
    void Fields(V& v) {
        v("floatingText", floatingText);
        v("delay", delay);
        v("disableDelay", disableDelay);
        v("scale", scale);
        TimingFields(v);
    }

private:
    void Straighten();
};

}  // namespace Vornay::Brellix
