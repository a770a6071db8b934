/*
 * Plays a squash by running a tween that feeds a curve position to its owner. Bounce drops the
 * earlier case and starts a new one from 0 to 1; Invoke turns the eased state into a position, and
 * Apply samples the three curves there and writes the local scale. The owner and the case point at
 * each other, so Detach cuts both links before the case is replaced or the owner goes.
 */
#include "game/Scripts/Animations/SimpleBounce.h"

#include <utility>

#include "game/Modules/Tween/UpdateMethod.h"

namespace Vornay {

SimpleBounce::TweenCaseSimpleBounce::TweenCaseSimpleBounce(SimpleBounce* simpleBounce_, float startValue_,
                                                           float resultValue_)
    : startValue(startValue_), resultValue(resultValue_), simpleBounce(simpleBounce_) {
    if (simpleBounce_ && simpleBounce_->transform) parentObject = simpleBounce_->transform->gameObject();
}

bool SimpleBounce::TweenCaseSimpleBounce::Validate() {
    return simpleBounce && simpleBounce->transform.Get() != nullptr;
}

void SimpleBounce::TweenCaseSimpleBounce::Invoke(float) {
    // With start 0 and result 1, an interpolated 0.25 samples the curves at 0.25.
    simpleBounce->Apply(startValue + (resultValue - startValue) * Interpolate(state));
}

void SimpleBounce::TweenCaseSimpleBounce::DefaultComplete() { simpleBounce->Apply(resultValue); }

SimpleBounce::SimpleBounce(const SimpleBounce& other)
    : bounceDuration(other.bounceDuration),
      bounceScaleX(other.bounceScaleX),
      bounceScaleY(other.bounceScaleY),
      bounceScaleZ(other.bounceScaleZ) {}

SimpleBounce& SimpleBounce::operator=(const SimpleBounce& other) {
    if (this == &other) return *this;
    // The running case samples the curves below, so it is stopped before they are replaced.
    Detach();
    bounceDuration = other.bounceDuration;
    bounceScaleX = other.bounceScaleX;
    bounceScaleY = other.bounceScaleY;
    bounceScaleZ = other.bounceScaleZ;
    transform.Reset();
    return *this;
}

SimpleBounce::~SimpleBounce() { Detach(); }

void SimpleBounce::Detach() {
    if (!bounceCase) return;
    bounceCase->Kill();
    // Whoever took the case from BounceCase may keep it longer than this object lives; a null
    // owner makes Validate return false.
    bounceCase->simpleBounce = nullptr;
    bounceCase.reset();
}

void SimpleBounce::Initialise(engine::Transform* transform_) { transform = transform_; }

void SimpleBounce::Bounce(SimpleCallback onComplete) {
    Detach();
    bounceCase = std::make_shared<TweenCaseSimpleBounce>(this, 0.0f, 1.0f);
    bounceCase->SetDuration(bounceDuration);
    bounceCase->SetEasing(Ease::Type::Linear);
    bounceCase->SetUpdateMethod(UpdateMethod::PerFrame);
    bounceCase->OnComplete(std::move(onComplete));
    bounceCase->StartTween();
}

void SimpleBounce::Clear() { Detach(); }

void SimpleBounce::Apply(float t) {
    if (engine::Transform* target = transform.Get()) {
        target->SetLocalScale(
            engine::Vector3(bounceScaleX.Evaluate(t), bounceScaleY.Evaluate(t), bounceScaleZ.Evaluate(t)));
    }
}

}  // namespace Vornay
