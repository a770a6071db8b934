/*
 * Declares tweens that work through callbacks or waits instead of a target in the scene. The
 * nested cases share one pattern: Validate reports whether the case has what it needs, Invoke runs
 * a pass and DefaultComplete applies the end. Cases that depend on nothing that can be missing
 * clear needsValidation and answer true. DOAction and OnCompleted build, configure and start a
 * case in one call.
 */
#pragma once
// Cases that animate no scene object: delayed calls, frame waits, plain values, conditions,
// actions and asynchronous operations.

#include <functional>
#include <limits>
#include <memory>

#include "engine/core/AsyncOperation.h"
#include "engine/math/Color.h"
#include "game/Modules/Tween/TweenCase.h"
#include "game/Modules/Tween/UpdateMethod.h"
#include "game/Scripts/Utils/SimpleCallback.h"

namespace Vornay {

using TweenFloatCallback = std::function<void(float)>;
using TweenColorCallback = std::function<void(engine::Color)>;

class SystemTweenCases {
public:
    // The largest finite float, used as the duration of cases that end through their own test and
    // not through elapsed time.
    static constexpr float kEndless = std::numeric_limits<float>::max();

    // Waits its duration and does nothing else; the delayed call's callback is its completion.
    class Default final : public TweenCase {
    public:
        Default() { needsValidation = false; }
        bool Validate() override { return true; }
        void Invoke(float) override {}
        void DefaultComplete() override {}
    };

    // Completes in the pass in which its phase has run `framesOffset` more passes.
    class NextFrameCase final : public TweenCase {
    public:
        NextFrameCase(SimpleCallback callback, int framesOffset);
        std::shared_ptr<TweenCase> StartTween() override;
        bool Validate() override { return true; }
        void Invoke(float) override;
        void DefaultComplete() override;
        [[nodiscard]] bool CheckFrameState() const;

    private:
        SimpleCallback callback;
        // Set in StartTween from the phase's frame count. Until then it is 0, which a count of 0
        // or more already satisfies, so CheckFrameState says nothing useful before the start.
        int resultFrame = 0;
        int framesOffset = 1;
    };

    class Float final : public TweenCase {
    public:
        Float(float startValue, float resultValue, TweenFloatCallback callback);
        bool Validate() override { return true; }
        void Invoke(float) override;
        void DefaultComplete() override;

    private:
        friend class Tween;  // moves the callback into the case's record when it starts
        // Once floatRecord exists the callback lives there and the member here has been moved
        // from, so read it through this method and not directly.
        [[nodiscard]] const TweenFloatCallback& Callback() const {
            return floatRecord ? floatRecord->callback : callback;
        }

        float startValue;
        float resultValue;
        TweenFloatCallback callback;
    };

    class ColorCase final : public TweenCase {
    public:
        ColorCase(engine::Color startValue, engine::Color resultValue, TweenColorCallback callback);
        bool Validate() override { return true; }
        void Invoke(float) override;
        void DefaultComplete() override;

    private:
        engine::Color startValue;
        engine::Color resultValue;
        TweenColorCallback callback;
    };

    // Hands itself to its callback every pass until the callback completes it.
    class Condition final : public TweenCase {
    public:
        explicit Condition(std::function<void(Condition&)> callback);
        bool Validate() override { return true; }
        void Invoke(float) override;
        void DefaultComplete() override {}

    private:
        std::function<void(Condition&)> callback;
    };

    // Passes both end values and the eased factor to the function, which does its own blending; T
    // therefore needs to be copyable but needs no arithmetic.
    template <class T>
    class Action final : public TweenCase {
    public:
        using Function = std::function<void(T, T, float)>;
        Action(Function action, T startValue, T resultValue)
            : action(std::move(action)), startValue(startValue), resultValue(resultValue) {
            needsValidation = false;
        }
        bool Validate() override { return true; }
        void Invoke(float) override {
            if (action) action(startValue, resultValue, Interpolate(state));
        }
        void DefaultComplete() override {
            // Hands over exactly 1 instead of an eased value, so the end is exact even for an
            // easing that does not finish at 1.
            if (action) action(startValue, resultValue, 1.0f);
        }

    private:
        Function action;
        T startValue;
        T resultValue;
    };

    // Completes when the operation's progress reaches 1, then calls back.
    class AsyncOperationTweenCase final : public TweenCase {
    public:
        AsyncOperationTweenCase(std::shared_ptr<engine::AsyncOperation> asyncOperation, SimpleCallback onCompleted);
        // Invoke uses the operation without a null test, so a case built with null must be stopped
        // by this check first.
        bool Validate() override { return asyncOperation != nullptr; }
        void Invoke(float) override;
        void DefaultComplete() override;
        // Gives 0 for a null operation, so it can be polled even when there is nothing to wait
        // for.
        [[nodiscard]] float Progress() const { return asyncOperation ? asyncOperation->progress() : 0.0f; }
        [[nodiscard]] bool IsOperationDone() const { return asyncOperation && asyncOperation->isDone(); }

    private:
        std::shared_ptr<engine::AsyncOperation> asyncOperation;
        SimpleCallback onCompleted;
    };

    template <class T>
    static std::shared_ptr<Action<T>> DOAction(typename Action<T>::Function action, T startValue, T resultValue,
                                               float time, float delay = 0.0f, bool unscaledTime = false,
                                               UpdateMethod updateMethod = UpdateMethod::PerFrame) {
        // The values are copied into the case and the function is moved, so the caller's own
        // variables need not outlive the call.
        auto tweenCase = std::make_shared<Action<T>>(std::move(action), startValue, resultValue);
        tweenCase->SetDelay(delay);
        tweenCase->SetDuration(time);
        tweenCase->SetUnscaledMode(unscaledTime);
        tweenCase->SetUpdateMethod(updateMethod);
        // Started last, once delay, duration, time mode and update method are in place.
        tweenCase->StartTween();
        return tweenCase;
    }

    // Unscaled and per frame, so a scene load behind a paused game still reports.
    static std::shared_ptr<AsyncOperationTweenCase> OnCompleted(std::shared_ptr<engine::AsyncOperation> tweenObject,
                                                                SimpleCallback onCompleted);
};

using TweenConditionCallback = std::function<void(SystemTweenCases::Condition&)>;

}  // namespace Vornay
