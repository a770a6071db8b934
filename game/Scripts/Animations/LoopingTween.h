#pragma once
// A component that loops one property of its object on its own while it is enabled: a pulsing
// scale, a swinging rotation, a blinking colour. Each kind names the component it animates and
// the factory that runs one pass of the loop.

#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "game/Modules/Tween/Easing/Ease.h"
#include "game/Modules/Tween/Tween.h"
#include "game/Modules/Tween/TweenCase.h"
#include "game/Modules/Tween/TweenExtensions.h"
#include "game/Scripts/Animations/LoopType.h"
#include "game/Scripts/Animations/TweenTargetType.h"

namespace Vornay {

template <class C, class T>
class LoopingTween : public engine::Behaviour {
public:
    float duration = 1.0f;
    float delay = 0.0f;  // before the first run only
    Ease::Type easing = Ease::Type::Linear;
    bool hasCustomCurve = false;
    engine::AnimationCurve customCurve;
    int loopAmount = 0;  // 0 or less loops until the component is disabled
    LoopType loopType = LoopType::Repeat;
    TweenTargetType type = TweenTargetType::To;
    T target{};

    template <class V>
    void Fields(V& v) {
        v("duration", duration);
        v("delay", delay);
        v("easing", easing);
        v("hasCustomCurve", hasCustomCurve);
        v("customCurve", customCurve);
        v("loopAmount", loopAmount);
        v("loopType", loopType);
        v("type", type);
        v("target", target);
    }

    void Awake() override {
        if (C* component = TargetComponent()) initialValue = TargetValue(*component);
    }

    void OnEnable() override {
        // A run of no length would complete and restart forever within one pass.
        if (!(duration > 0.0f)) {
            engine::Debug::LogError("[" + std::string(TypeName()) + "]: The duration must be above 0!");
            return;
        }
        if (!TargetComponent()) {
            engine::Debug::LogError("[" + std::string(TypeName()) + "]: Nothing to animate on " + gameObject()->name() +
                                    "!");
            return;
        }
        if (type == TweenTargetType::To) {
            startValue = initialValue;
            endValue = target;
        } else {
            startValue = target;
            endValue = initialValue;
        }
        loopId = 0;
        StartLoop(delay);
    }

    void OnDisable() override { TweenExtensions::KillActive(tweenCase); }

    [[nodiscard]] int LoopId() const { return loopId; }
    [[nodiscard]] const std::shared_ptr<TweenCase>& TweenCaseOfRun() const { return tweenCase; }
    [[nodiscard]] const T& InitialValue() const { return initialValue; }

protected:
    virtual T TargetValue(C& component) = 0;
    virtual void SetTargetValue(C& component, const T& value) = 0;
    // One run of the kind's factory towards `end` over `duration`, no delay, per frame.
    virtual std::shared_ptr<TweenCase> StartRun(C& component, const T& end) = 0;

    virtual void StartLoop(float startDelay) {
        C* component = TargetComponent();
        if (!component) return;
        SetTargetValue(*component, startValue);
        tweenCase = StartRun(*component, endValue);
        runFrame = engine::Time::frameCount();
        ++loopId;
        tweenCase->SetDelay(startDelay);
        if (hasCustomCurve) {
            tweenCase->SetCurveEasing(customCurve);
        } else {
            tweenCase->SetEasing(easing);
        }
        if (loopId == loopAmount) return;  // the last run
        tweenCase->OnComplete([self = engine::Ref<LoopingTween>(this)] {
            if (auto* loop = self.Get()) loop->OnComplete();
        });
    }

    virtual void OnComplete() {
        if (loopType == LoopType::Yoyo) {
            std::swap(startValue, endValue);
        } else if (loopType == LoopType::Increment) {
            IncrementLoopChangeValues();
        }
        // A run shorter than one frame step would start, finish and restart in the same pass
        // without end; at most one run finishes per frame.
        if (runFrame == engine::Time::frameCount()) {
            tweenCase = Tween::NextFrame([self = engine::Ref<LoopingTween>(this)] {
                if (auto* loop = self.Get()) loop->StartLoop(0.0f);
            });
            return;
        }
        StartLoop(0.0f);
    }

    virtual void IncrementLoopChangeValues() {
        const T step = endValue - startValue;
        startValue = endValue;
        endValue = endValue + step;
    }

    C* TargetComponent() {
        if constexpr (std::is_same_v<C, engine::Transform>) {
            return transform();
        } else if constexpr (std::is_base_of_v<engine::Transform, C>) {
            return dynamic_cast<C*>(transform());
        } else {
            if (!targetComponent) targetComponent = GetComponent<C>();
            return targetComponent.Get();
        }
    }

    engine::Ref<C> targetComponent;
    int loopId = 0;
    std::shared_ptr<TweenCase> tweenCase;
    T initialValue{};
    T startValue{};
    T endValue{};

private:
    int runFrame = -1;
};

}  // namespace Vornay
