#pragma once
// One running animation: advanced by the scheduler from progress 0 to 1 over its duration, after
// an optional start delay, then completed (final value, completion callbacks) and killed.
//
// Cases are always made with std::make_shared (the factories do it); the scheduler owns a started
// case until it is removed, and a caller's handle may outlive it (KillActive stays safe on it).
// The fluent setters return the same case so that calls chain after a factory call:
//   auto pop = TransformTweenCases::DOScale(this, 1.2f, 0.1f)->SetEasing(Ease::Type::QuadOut);

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "game/Modules/Tween/Easing/CustomEasingFunction.h"
#include "game/Modules/Tween/Easing/Ease.h"
#include "game/Modules/Tween/TweenFloatRecord.h"
#include "game/Modules/Tween/UpdateMethod.h"
#include "game/Scripts/Utils/SimpleCallback.h"

namespace Vornay {

class TweenCase : public std::enable_shared_from_this<TweenCase> {
public:
    TweenCase();
    virtual ~TweenCase() = default;
    TweenCase(const TweenCase&) = delete;
    TweenCase& operator=(const TweenCase&) = delete;

    // Inserts the case into the phase of its update method. A case starts once: a second call, or
    // a call after it was killed, does nothing.
    virtual std::shared_ptr<TweenCase> StartTween();
    // False once the animated target is gone; the pass then kills the case without completing it.
    [[nodiscard]] virtual bool Validate() = 0;
    // Applies the current progress; deltaTime is this pass's step in the case's time mode.
    virtual void Invoke(float deltaTime) = 0;
    // Sets the target to its final value.
    virtual void DefaultComplete() = 0;

    std::shared_ptr<TweenCase> SetDelay(float delay);
    std::shared_ptr<TweenCase> SetDuration(float duration);
    std::shared_ptr<TweenCase> SetUnscaledMode(bool isUnscaled);
    // Only before StartTween: the phase is read when the case starts, is killed and is removed.
    std::shared_ptr<TweenCase> SetUpdateMethod(UpdateMethod method);
    std::shared_ptr<TweenCase> SetEasing(Ease::Type type);
    // A curve without keys is refused with a log line and the easing stays as it was.
    std::shared_ptr<TweenCase> SetCurveEasing(const engine::AnimationCurve& curve);
    std::shared_ptr<TweenCase> SetCustomEasing(std::shared_ptr<Ease::IEasingFunction> easing);
    std::shared_ptr<TweenCase> OnComplete(SimpleCallback callback);
    // Stops the case without its completion step; it leaves its slot at the end of the next pass.
    std::shared_ptr<TweenCase> Kill();
    // Unpauses and marks the case completed; it finishes on the next pass of its phase.
    std::shared_ptr<TweenCase> Complete();
    std::shared_ptr<TweenCase> Pause();
    std::shared_ptr<TweenCase> Resume();
    void Reset();

    [[nodiscard]] float Interpolate(float p) const {
        const Ease::IEasingFunction* f = easeFunction.get();
        return f->IsIdentity() ? p : f->Interpolate(p);
    }

    // The completion event, raised once after DefaultComplete.
    [[nodiscard]] SimpleEvent& TweenCompleted() { return tweenCompleted; }

    // Slot index while started, -1 before the start and after removal.
    [[nodiscard]] int ActiveID() const { return activeID; }
    // True from the start until the case is killed.
    [[nodiscard]] bool IsActive() const { return isActive; }
    [[nodiscard]] float CurrentDelay() const { return currentDelay; }
    [[nodiscard]] float Delay() const { return delay; }
    [[nodiscard]] float State() const { return floatRecord ? floatRecord->state : state; }
    [[nodiscard]] UpdateMethod GetUpdateMethod() const { return updateMethod; }
    [[nodiscard]] float Duration() const { return duration; }
    [[nodiscard]] bool IsPaused() const { return isPaused; }
    [[nodiscard]] bool IsUnscaled() const { return isUnscaled; }
    [[nodiscard]] bool IsCompleted() const { return floatRecord ? floatRecord->Has(TweenFloatRecord::Completed) : isCompleted; }
    [[nodiscard]] bool IsKilling() const { return isKilling; }
    [[nodiscard]] engine::GameObject* ParentObject() const { return parentObject.Get(); }
    [[nodiscard]] const std::shared_ptr<Ease::IEasingFunction>& EaseFunction() const { return easeFunction; }

protected:
    // For cases that finish themselves from Invoke (conditions, waits, follows).
    void MarkCompleted();
    // The case's own handle: copied from its slot while it has one, locked from the weak
    // self-reference only before it starts.
    std::shared_ptr<TweenCase> Self();

    float currentDelay = 0.0f;
    float delay = 0.0f;
    float state = 0.0f;
    UpdateMethod updateMethod = UpdateMethod::PerFrame;
    float duration = 0.0f;
    bool isPaused = false;
    bool isUnscaled = false;
    bool isCompleted = false;
    bool isKilling = false;
    // False for cases whose Validate always holds (they animate no object): the pass skips the call.
    bool needsValidation = true;
    // Set by float cases: once started they run from a record the scheduler keeps.
    bool isFloatCase = false;
    TweenFloatRecord* floatRecord = nullptr;
    std::shared_ptr<Ease::IEasingFunction> easeFunction;
    SimpleEvent tweenCompleted;
    engine::Ref<engine::GameObject> parentObject;

private:
    friend class Tween;
    void KillCase();
    void SetPausedFlag(bool paused);
    // The record's switches for what stays on the case.
    void RefreshRecordDelay();
    void RefreshRecordEasing();

    int activeID = -1;
    bool isActive = false;
    bool started = false;
};

}  // namespace Vornay
