#pragma once
// The framework's floating text: scales in and drifts by an offset, in game time (it freezes with
// the game).

#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/ui/DistanceFieldText.h"
#include "game/ExtraComponents/FloatingText/FloatingTextBaseBehaviour.h"
#include "game/Modules/Tween/Easing/Ease.h"
#include "game/Modules/Tween/TweenCase.h"

namespace Vornay {

class FloatingTextBehaviour : public FloatingTextBaseBehaviour {
public:
    engine::Ref<engine::DistanceFieldText> floatingText;
    // World offset the text drifts by over `time`.
    engine::Vector3 offset;
    float time = 1.0f;
    Ease::Type easing = Ease::Type::Linear;
    float scaleTime = 0.2f;
    engine::AnimationCurve scaleAnimationCurve;

    void Awake() override;
    void Activate(const std::string& text, float scale) override;

    [[nodiscard]] const engine::Vector3& DefaultScale() const { return defaultScale; }

    template <class V>
    void Fields(V& v) {
        v("floatingText", floatingText);
        v("offset", offset);
        v("time", time);
        v("easing", easing);
        v("scaleTime", scaleTime);
        v("scaleAnimationCurve", scaleAnimationCurve);
    }

private:
    engine::Vector3 defaultScale = engine::Vector3::one;
    std::shared_ptr<TweenCase> scaleTween;
    std::shared_ptr<TweenCase> moveTween;
};

}  // namespace Vornay
