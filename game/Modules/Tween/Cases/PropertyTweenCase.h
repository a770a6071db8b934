#pragma once
// The plain property case: animates one property of a component through an accessor.
//
//   struct LocalScale {
//       static Vector3 Get(const Transform& t) { return t.localScale(); }
//       static void Set(Transform& t, const Vector3& v) { t.SetLocalScale(v); }
//       // optional: static bool Valid(const Transform& t) -- an extra condition to keep running
//       // optional: static void SetStep(Transform& t, const Vector3& v) -- writes the steps
//       //           before the end, when they differ from the exact final write
//   };
//
// The start value is read when the case is made; each step writes start + (result - start) x
// eased progress, unclamped; the end writes the result exactly.

#include <type_traits>

#include "engine/core/Component.h"
#include "game/Modules/Tween/TweenCaseFunction.h"
#include "game/Modules/Tween/TweenValue.h"

namespace Vornay {

template <class TTarget, class TValue, class Access>
class PropertyTweenCase final : public TweenCaseFunction<TTarget, TValue> {
public:
    PropertyTweenCase(TTarget* target, TValue resultValue) : TweenCaseFunction<TTarget, TValue>(target, resultValue) {
        if (!target) return;
        this->startValue = Access::Get(*target);
        if constexpr (std::is_base_of_v<engine::Component, TTarget>) this->parentObject = target->gameObject();
    }

    bool Validate() override {
        TTarget* target = this->tweenObject.Get();
        if (!target) return false;
        if constexpr (requires { Access::Valid(*target); }) {
            return Access::Valid(*target);
        } else {
            return true;
        }
    }

    void Invoke(float) override {
        const TValue value = TweenValue::Lerp(this->startValue, this->resultValue, this->Interpolate(this->state));
        if constexpr (requires(TTarget & t) { Access::SetStep(t, value); }) {
            Access::SetStep(*this->tweenObject, value);
        } else {
            Access::Set(*this->tweenObject, value);
        }
    }

    void DefaultComplete() override { Access::Set(*this->tweenObject, this->resultValue); }
};

}  // namespace Vornay
