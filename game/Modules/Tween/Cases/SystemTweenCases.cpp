/*
 * Runs the tweens that have no scene object as target. A case stores its values and callback when
 * built, Invoke does the work of one pass, and DefaultComplete delivers the end value or the
 * completion callback. Frame waits and asynchronous operations end themselves through
 * MarkCompleted, while a condition is left to its callback. Empty callbacks are skipped.
 */
#include "game/Modules/Tween/Cases/SystemTweenCases.h"

#include <utility>

#include "game/Modules/Tween/Tween.h"

namespace Vornay {

SystemTweenCases::NextFrameCase::NextFrameCase(SimpleCallback callback_, int framesOffset_)
    : callback(std::move(callback_)), framesOffset(framesOffset_) {
    needsValidation = false;
}

std::shared_ptr<TweenCase> SystemTweenCases::NextFrameCase::StartTween() {
    // The target frame is counted from the start, not from construction: with framesCount at 100
    // and an offset of 1 it becomes 101. It is set before the base starts the case, so later
    // checks see the right number.
    if (const Tween::Phase* phase = Tween::GetPhase(updateMethod)) resultFrame = phase->framesCount + framesOffset;
    return TweenCase::StartTween();
}

bool SystemTweenCases::NextFrameCase::CheckFrameState() const {
    const Tween::Phase* phase = Tween::GetPhase(updateMethod);
    // With <= instead of equality, a count that has gone past the target still completes the case;
    // with no phase the answer is false.
    return phase && resultFrame <= phase->framesCount;
}

void SystemTweenCases::NextFrameCase::Invoke(float) {
    if (CheckFrameState()) MarkCompleted();
}

void SystemTweenCases::NextFrameCase::DefaultComplete() {
    if (callback) callback();
}

SystemTweenCases::Float::Float(float startValue_, float resultValue_, TweenFloatCallback callback_)
    : startValue(startValue_), resultValue(resultValue_), callback(std::move(callback_)) {
    needsValidation = false;
    isFloatCase = true;
}

void SystemTweenCases::Float::Invoke(float) {
    if (const TweenFloatCallback& f = Callback()) f(startValue + (resultValue - startValue) * Interpolate(State()));
}

void SystemTweenCases::Float::DefaultComplete() {
    if (const TweenFloatCallback& f = Callback()) f(resultValue);
}

SystemTweenCases::ColorCase::ColorCase(engine::Color startValue_, engine::Color resultValue_,
                                       TweenColorCallback callback_)
    : startValue(startValue_), resultValue(resultValue_), callback(std::move(callback_)) {
    needsValidation = false;
}

void SystemTweenCases::ColorCase::Invoke(float) {
    // Unclamped, so an easing that overshoots 1 carries the colour past the result for a moment.
    if (callback) callback(engine::Color::LerpUnclamped(startValue, resultValue, Interpolate(state)));
}

void SystemTweenCases::ColorCase::DefaultComplete() {
    if (callback) callback(resultValue);
}

SystemTweenCases::Condition::Condition(std::function<void(Condition&)> callback_) : callback(std::move(callback_)) {
    needsValidation = false;
}

void SystemTweenCases::Condition::Invoke(float) {
    if (callback) callback(*this);
}

SystemTweenCases::AsyncOperationTweenCase::AsyncOperationTweenCase(
    std::shared_ptr<engine::AsyncOperation> asyncOperation_, SimpleCallback onCompleted_)
    : asyncOperation(std::move(asyncOperation_)), onCompleted(std::move(onCompleted_)) {}

void SystemTweenCases::AsyncOperationTweenCase::Invoke(float) {
    if (asyncOperation->progress() >= 1.0f) MarkCompleted();
}

void SystemTweenCases::AsyncOperationTweenCase::DefaultComplete() {
    if (onCompleted) onCompleted();
}

std::shared_ptr<SystemTweenCases::AsyncOperationTweenCase> SystemTweenCases::OnCompleted(
    std::shared_ptr<engine::AsyncOperation> tweenObject, SimpleCallback onCompleted) {
    auto tweenCase = std::make_shared<AsyncOperationTweenCase>(std::move(tweenObject), std::move(onCompleted));
    // The settings go in before StartTween; the endless duration leaves it to the progress test in
    // Invoke to end the case.
    tweenCase->SetDuration(kEndless);
    tweenCase->SetUnscaledMode(true);
    tweenCase->SetUpdateMethod(UpdateMethod::PerFrame);
    tweenCase->StartTween();
    return tweenCase;
}

}  // namespace Vornay
