#pragma once
// A damage number: pops up tilted and enlarged, straightens and shrinks to its normal size, then
// switches itself off. Settles at its authored size whatever the spawn scale.

#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/DistanceFieldText.h"
#include "game/ExtraComponents/FloatingText/FloatingTextBaseBehaviour.h"
#include "game/Modules/Tween/Easing/Ease.h"

namespace Vornay::Brellix {

class FloatingTextHitBehaviour : public FloatingTextBaseBehaviour {
public:
    static constexpr float TILT_X = 70.0f;
    static constexpr float TILT_Z = 18.0f;

    engine::Ref<engine::DistanceFieldText> floatingText;
    float delay = 0.1f;
    float disableDelay = 0.3f;
    float scale = 1.5f;
    float time = 0.2f;
    Ease::Type easing = Ease::Type::CubicOut;
    float scaleTime = 0.2f;
    Ease::Type scaleEasing = Ease::Type::CubicOut;

    void Awake() override;
    void Activate(const std::string& text, float scale) override;

    [[nodiscard]] const engine::Vector3& DefaultScale() const { return defaultScale; }

    template <class V>
    void Fields(V& v) {
        v("floatingText", floatingText);
        v("delay", delay);
        v("disableDelay", disableDelay);
        v("scale", scale);
        v("time", time);
        v("easing", easing);
        v("scaleTime", scaleTime);
        v("scaleEasing", scaleEasing);
    }

private:
    void Straighten();

    engine::Vector3 defaultScale = engine::Vector3::one;
};

}  // namespace Vornay::Brellix
