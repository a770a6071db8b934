#pragma once
// What the game's damage numbers and drifting texts share: the label they fill, the time and
// easing of their main motion and of their scale change, and the scale they were authored at.

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/DistanceFieldText.h"
#include "game/ExtraComponents/FloatingText/FloatingTextBaseBehaviour.h"
#include "game/Modules/Tween/Easing/Ease.h"

namespace Vornay::Brellix {

class ScalingFloatingTextBehaviour : public FloatingTextBaseBehaviour {
public:
    engine::Ref<engine::DistanceFieldText> floatingText;
    float time;
    Ease::Type easing;
    float scaleTime;
    Ease::Type scaleEasing;

    void Awake() override { defaultScale = transform()->localScale(); }

    [[nodiscard]] const engine::Vector3& DefaultScale() const { return defaultScale; }

protected:
    ScalingFloatingTextBehaviour(float motionTime, Ease::Type motionEasing, float scalingTime, Ease::Type scalingEasing)
        : time(motionTime), easing(motionEasing), scaleTime(scalingTime), scaleEasing(scalingEasing) {}

    void SetLabel(const std::string& text) {
        if (engine::DistanceFieldText* label = floatingText.Get()) label->SetText(text);
    }

    template <class V>
    void TimingFields(V& v) {
        v("time", time);
        v("easing", easing);
        v("scaleTime", scaleTime);
        v("scaleEasing", scaleEasing);
    }

    engine::Vector3 defaultScale = engine::Vector3::one;
};

}  // namespace Vornay::Brellix
