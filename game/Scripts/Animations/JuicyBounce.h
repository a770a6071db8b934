#pragma once
// Squash and stretch of a transform from three authored curves (scale factor per axis over curve
// time 0..1). Re-triggering while it runs deepens the effect and continues from the current
// height instead of snapping back.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "game/Modules/Tween/TweenCase.h"

namespace Vornay {

class JuicyBounce {
public:
    class TweenCaseJuicyBounce final : public TweenCase {
    public:
        TweenCaseJuicyBounce(JuicyBounce* juicyBounce, float startValue, float resultValue);
        bool Validate() override;
        void Invoke(float) override;
        void DefaultComplete() override;

    private:
        friend class JuicyBounce;
        float startValue;
        float resultValue;
        JuicyBounce* juicyBounce;  // detached when the owner goes
    };

    float bounceDuration = 0.3f;
    float maxBounceDepth = 2.0f;
    engine::AnimationCurve bounceScaleX;
    engine::AnimationCurve bounceScaleY;
    engine::AnimationCurve bounceScaleZ;

    JuicyBounce() = default;
    // Copies the authored curves only; a copy is idle until initialised.
    JuicyBounce(const JuicyBounce& other);
    JuicyBounce& operator=(const JuicyBounce& other);
    ~JuicyBounce();

    template <class V>
    void Fields(V& v) {
        v("bounceDuration", bounceDuration);
        v("maxBounceDepth", maxBounceDepth);
        v("bounceScaleX", bounceScaleX);
        v("bounceScaleY", bounceScaleY);
        v("bounceScaleZ", bounceScaleZ);
    }

    void Initialise(engine::Transform* transform);
    // Starts a bounce, or deepens the running one by 0.05 (up to maxBounceDepth) and continues it.
    void Bounce();
    void Clear();
    // The curve time whose height matches the height at the current bounce value.
    [[nodiscard]] float GetStartBounceTime(int depth = 0) const;
    // Scale = each curve at t raised to the bounce depth.
    void BounceTween(float t);

    [[nodiscard]] float BounceValue() const { return bounceValue; }
    [[nodiscard]] float BounceDepth() const { return bounceDepth; }
    [[nodiscard]] const std::shared_ptr<TweenCaseJuicyBounce>& BounceCase() const { return bounceCase; }

    // Finer searches after the first; a curve that never comes close enough gets the best match.
    static constexpr int kMaxStartTimeRefinements = 3;

private:
    void Detach();

    float bounceValue = 0.0f;
    float bounceDepth = 1.0f;
    std::shared_ptr<TweenCaseJuicyBounce> bounceCase;
    engine::Ref<engine::Transform> transform;
};

}  // namespace Vornay
