/*
 * Configures, starts, pauses and ends a single tween case. The setters return the owning shared
 * pointer, so calls can be chained up to StartTween, which hands the case to the scheduler once.
 * While a float record is attached, changes are written to it as well, because the scheduler steps
 * the record rather than the case's own fields. Killing and completing only mark the case; a
 * scheduler pass does the rest.
 */
#include "game/Modules/Tween/TweenCase.h"

#include <utility>

#include "engine/core/Debug.h"
#include "game/Modules/Tween/Easing/AnimationCurveEasingFunction.h"
#include "game/Modules/Tween/Tween.h"

namespace Vornay {

TweenCase::TweenCase() : easeFunction(Ease::GetFunction(Ease::Type::Linear)) {}

// Copies the pointer from the slot when that slot really holds this case, and otherwise locks the
// weak reference, which gives null if no shared pointer owns the case.
std::shared_ptr<TweenCase> TweenCase::Self() {
    if (activeID >= 0) {
        if (const Tween::Phase* phase = Tween::GetPhase(updateMethod)) {
            const auto slot = static_cast<std::size_t>(activeID);
            if (slot < phase->tweens.size() && phase->tweens[slot].get() == this) return phase->tweens[slot];
        }
    }
    return weak_from_this().lock();
}

std::shared_ptr<TweenCase> TweenCase::StartTween() {
    auto self = Self();
    // A case starts at most once, and one killed before its start never gets a slot.
    if (started || isKilling || !self) return self;
    started = true;
    Tween::AddTween(self, updateMethod);
    return self;
}

std::shared_ptr<TweenCase> TweenCase::SetDelay(float delay_) {
    delay = delay_;
    // A positive delay set on a running case holds its progress until the new delay has been
    // counted from 0.
    currentDelay = 0.0f;
    RefreshRecordDelay();
    return Self();
}

std::shared_ptr<TweenCase> TweenCase::SetDuration(float duration_) {
    // Progress is a fraction, so a case at 0.5 whose duration becomes 4 needs 2 more seconds,
    // whatever its duration was before.
    duration = duration_;
    if (floatRecord) floatRecord->SetDuration(duration);
    return Self();
}

std::shared_ptr<TweenCase> TweenCase::SetUnscaledMode(bool isUnscaled_) {
    isUnscaled = isUnscaled_;
    if (floatRecord) floatRecord->Set(TweenFloatRecord::Unscaled, isUnscaled);
    return Self();
}

std::shared_ptr<TweenCase> TweenCase::SetUpdateMethod(UpdateMethod method) {
    // The phase decides which slots and which killing list hold the case; moving a running case
    // would leave it in the wrong ones.
    if (started) {
        engine::Debug::LogWarning("[Tween]: The update method of a started tween case can't be changed!");
    } else {
        updateMethod = method;
    }
    return Self();
}

std::shared_ptr<TweenCase> TweenCase::SetEasing(Ease::Type type) {
    easeFunction = Ease::GetFunction(type);
    RefreshRecordEasing();
    return Self();
}

std::shared_ptr<TweenCase> TweenCase::SetCurveEasing(const engine::AnimationCurve& curve) {
    if (curve.keys.empty()) {
        engine::Debug::LogError("[Tween]: Curve easing without keys is ignored!");
    } else {
        easeFunction = std::make_shared<AnimationCurveEasingFunction>(curve);
        RefreshRecordEasing();
    }
    return Self();
}

std::shared_ptr<TweenCase> TweenCase::SetCustomEasing(std::shared_ptr<Ease::IEasingFunction> easing) {
    if (easing) {
        easeFunction = std::move(easing);
        RefreshRecordEasing();
    }
    return Self();
}

std::shared_ptr<TweenCase> TweenCase::OnComplete(SimpleCallback callback) {
    tweenCompleted.Add(std::move(callback));
    return Self();
}

void TweenCase::KillCase() {
    // Keeps a case from entering the removal queue twice.
    if (isKilling) return;
    isActive = false;
    isKilling = true;
    if (floatRecord) floatRecord->Set(TweenFloatRecord::Active, false);
    // A case that never took a slot has nothing to remove.
    if (activeID >= 0) Tween::QueueRemoval(this);
}

std::shared_ptr<TweenCase> TweenCase::Kill() {
    KillCase();
    return Self();
}

void TweenCase::SetPausedFlag(bool paused) {
    isPaused = paused;
    if (floatRecord) floatRecord->Set(TweenFloatRecord::Paused, paused);
}

void TweenCase::RefreshRecordDelay() {
    if (floatRecord) floatRecord->Set(TweenFloatRecord::Delayed, delay > 0.0f && delay > currentDelay);
}

void TweenCase::RefreshRecordEasing() {
    // An identity easing clears the flag, so the pass uses the raw progress without calling
    // Interpolate.
    if (floatRecord) floatRecord->Set(TweenFloatRecord::Eased, !easeFunction->IsIdentity());
}

void TweenCase::Reset() {
    state = 0.0f;
    if (floatRecord) floatRecord->state = 0.0f;
}

void TweenCase::MarkCompleted() {
    // Passes skip paused cases, so the pause has to be lifted or the completion would not be
    // processed.
    SetPausedFlag(false);
    isCompleted = true;
    state = 1.0f;
    if (floatRecord) {
        floatRecord->Set(TweenFloatRecord::Completed, true);
        floatRecord->state = 1.0f;
    }
}

std::shared_ptr<TweenCase> TweenCase::Complete() {
    MarkCompleted();
    return Self();
}

std::shared_ptr<TweenCase> TweenCase::Pause() {
    SetPausedFlag(true);
    return Self();
}

std::shared_ptr<TweenCase> TweenCase::Resume() {
    SetPausedFlag(false);
    return Self();
}

}  // namespace Vornay
