/*
 * Scales a transform by three curves through a tween that moves a curve time up to 1. Bounce picks
 * the start time, the tween case feeds each step to BounceTween, and bounceValue keeps the last
 * time so that a re-trigger can resume from it. Initialise must come before Bounce, because a case
 * without a transform fails Validate. The case points back to its owner with a raw pointer, which
 * Detach clears before the owner goes away.
 */
#include "game/Scripts/Animations/JuicyBounce.h"

#include <algorithm>
#include <cmath>

#include "game/Modules/Tween/UpdateMethod.h"

namespace Vornay {

namespace {

// A factor below 0 has no real power; keep its sign so the curve's shape survives.
float Deepen(float factor, float depth) {
    // At depth 2 a factor of 1.2 becomes 1.44 and -0.5 becomes -0.25; depth 1 changes nothing.
    const float magnitude = std::pow(std::abs(factor), depth);
    return factor < 0.0f ? -magnitude : magnitude;
}

}  // namespace

JuicyBounce::TweenCaseJuicyBounce::TweenCaseJuicyBounce(JuicyBounce* juicyBounce_, float startValue_,
                                                        float resultValue_)
    : startValue(startValue_), resultValue(resultValue_), juicyBounce(juicyBounce_) {
    if (juicyBounce_ && juicyBounce_->transform) parentObject = juicyBounce_->transform->gameObject();
}

bool JuicyBounce::TweenCaseJuicyBounce::Validate() { return juicyBounce && juicyBounce->transform.Get() != nullptr; }

void JuicyBounce::TweenCaseJuicyBounce::Invoke(float) {
    // With a start of 0.2 and a result of 1, the halfway point is curve time 0.2 + 0.8 * 0.5 =
    // 0.6.
    juicyBounce->BounceTween(startValue + (resultValue - startValue) * Interpolate(state));
}

void JuicyBounce::TweenCaseJuicyBounce::DefaultComplete() {
    // Has to precede the reset, as BounceTween stores the result value in bounceValue.
    juicyBounce->BounceTween(resultValue);
    // Back to idle once a bounce has run to its end.
    juicyBounce->bounceValue = 0.0f;
    juicyBounce->bounceDepth = 1.0f;
}

JuicyBounce::JuicyBounce(const JuicyBounce& other)
    : bounceDuration(other.bounceDuration),
      maxBounceDepth(other.maxBounceDepth),
      bounceScaleX(other.bounceScaleX),
      bounceScaleY(other.bounceScaleY),
      bounceScaleZ(other.bounceScaleZ) {}

JuicyBounce& JuicyBounce::operator=(const JuicyBounce& other) {
    if (this == &other) return *this;
    Detach();
    bounceDuration = other.bounceDuration;
    maxBounceDepth = other.maxBounceDepth;
    bounceScaleX = other.bounceScaleX;
    bounceScaleY = other.bounceScaleY;
    bounceScaleZ = other.bounceScaleZ;
    bounceValue = 0.0f;
    bounceDepth = 1.0f;
    transform.Reset();
    return *this;
}

JuicyBounce::~JuicyBounce() { Detach(); }

void JuicyBounce::Detach() {
    if (!bounceCase) return;
    bounceCase->Kill();
    // Another holder may keep the case alive; with a null owner its Validate returns false.
    bounceCase->juicyBounce = nullptr;
    bounceCase.reset();
}

void JuicyBounce::Initialise(engine::Transform* transform_) {
    transform = transform_;
    bounceValue = 0.0f;
    bounceDepth = 1.0f;
}

void JuicyBounce::Bounce() {
    if (bounceCase && bounceCase->IsActive()) {
        bounceCase->Kill();
        bounceDepth = std::min(bounceDepth + 0.05f, maxBounceDepth);
    }
    // When idle, bounceValue is 0, so the first sample already matches and the bounce starts at 0.
    const float start = GetStartBounceTime(0);
    if (bounceCase) bounceCase->juicyBounce = nullptr;
    bounceCase = std::make_shared<TweenCaseJuicyBounce>(this, start, 1.0f);
    bounceCase->SetDuration(bounceDuration);
    bounceCase->SetEasing(Ease::Type::Linear);
    bounceCase->SetUpdateMethod(UpdateMethod::PerFrame);
    bounceCase->StartTween();
}

void JuicyBounce::Clear() {
    // The scale stays as the last step left it.
    if (!bounceCase) return;
    Detach();
    bounceValue = 0.0f;
    bounceDepth = 1.0f;
}

float JuicyBounce::GetStartBounceTime(int depth) const {
    const float target = bounceScaleY.Evaluate(bounceValue);
    float bestTime = 0.0f;
    float bestGap = -1.0f;
    for (int refinement = depth; refinement <= depth + kMaxStartTimeRefinements; ++refinement) {
        // From depth 0 the steps are 0.01, 0.001, 0.0005 and about 0.00033.
        const float step = refinement == 0 ? 0.01f : 0.01f / (10.0f * static_cast<float>(refinement));
        // Counted, not summed, so the steps do not drift.
        for (int i = 0;; ++i) {
            const float t = static_cast<float>(i) * step;
            if (t > 1.0f) break;
            const float gap = std::abs(bounceScaleY.Evaluate(t) - target);
            // The earliest match wins: a bounce interrupted at 0.8 resumes at 0.3 if the Y curve
            // has the same height there.
            if (gap < 0.01f) return t;
            if (bestGap < 0.0f || gap < bestGap) {
                bestGap = gap;
                bestTime = t;
            }
        }
    }
    return bestTime;
}

void JuicyBounce::BounceTween(float t) {
    bounceValue = t;
    engine::Transform* target = transform.Get();
    if (!target) return;
    target->SetLocalScale(engine::Vector3(Deepen(bounceScaleX.Evaluate(t), bounceDepth),
                                          Deepen(bounceScaleY.Evaluate(t), bounceDepth),
                                          Deepen(bounceScaleZ.Evaluate(t), bounceDepth)));
}

}  // namespace Vornay
