#pragma once
// Squash and stretch of a transform from three authored curves, restarted from the beginning on
// every trigger.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "game/Modules/Tween/TweenCase.h"
#include "game/Scripts/Utils/SimpleCallback.h"

namespace Vornay {

class SimpleBounce {
public:
    class TweenCaseSimpleBounce final : public TweenCase {
    public:
        TweenCaseSimpleBounce(SimpleBounce* simpleBounce, float startValue, float resultValue);
        bool Validate() override;
        void Invoke(float) override;
        void DefaultComplete() override;

    private:
        friend class SimpleBounce;
        float startValue;
        float resultValue;
        SimpleBounce* simpleBounce;  // detached when the owner goes
    };

    float bounceDuration = 0.3f;
    engine::AnimationCurve bounceScaleX;
    engine::AnimationCurve bounceScaleY;
    engine::AnimationCurve bounceScaleZ;

    SimpleBounce() = default;
    // Copies the authored curves only; a copy is idle until initialised.
    SimpleBounce(const SimpleBounce& other);
    SimpleBounce& operator=(const SimpleBounce& other);
    ~SimpleBounce();

    template <class V>
    void Fields(V& v) {
        v("bounceDuration", bounceDuration);
        v("bounceScaleX", bounceScaleX);
        v("bounceScaleY", bounceScaleY);
        v("bounceScaleZ", bounceScaleZ);
    }

    void Initialise(engine::Transform* transform);
    void Bounce(SimpleCallback onComplete = nullptr);
    void Clear();

    [[nodiscard]] const std::shared_ptr<TweenCaseSimpleBounce>& BounceCase() const { return bounceCase; }

private:
    void Apply(float t);
    void Detach();

    std::shared_ptr<TweenCaseSimpleBounce> bounceCase;
    engine::Ref<engine::Transform> transform;
};

}  // namespace Vornay
