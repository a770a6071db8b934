#pragma once
// A case that animates one object from a start value to a result value. The object is held
// through a handle, so a destroyed target reads as empty and the case stops at its next pass.

#include <utility>

#include "engine/core/Ref.h"
#include "game/Modules/Tween/TweenCase.h"

namespace Vornay {

template <class TBaseObject, class TValue>
class TweenCaseFunction : public TweenCase {
public:
    TweenCaseFunction(TBaseObject* tweenObject_, TValue resultValue_)
        : tweenObject(tweenObject_), resultValue(std::move(resultValue_)) {}

    [[nodiscard]] TBaseObject* TweenObject() const { return tweenObject.Get(); }
    [[nodiscard]] const TValue& StartValue() const { return startValue; }
    [[nodiscard]] const TValue& ResultValue() const { return resultValue; }
    // For callers that know the start better than the property reads back (Euler angles come
    // back in [0, 360), so a loop from -30 would otherwise start at 330).
    void SetStartValue(const TValue& value) { startValue = value; }

protected:
    engine::Ref<TBaseObject> tweenObject;
    TValue startValue{};
    TValue resultValue;
};

}  // namespace Vornay
