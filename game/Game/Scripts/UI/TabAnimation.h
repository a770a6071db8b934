#pragma once
// A tab's attention bounce: moves a rect between two anchored positions and back, endlessly,
// until killed. Completing places the rect at the result.

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "game/Modules/Tween/TweenCase.h"

namespace Vornay {

class TabAnimation : public TweenCase {
public:
    TabAnimation(engine::RectTransform* tweenObject, engine::Vector2 resultValue);

    [[nodiscard]] bool Validate() override;
    void Invoke(float deltaTime) override;
    void DefaultComplete() override;

    [[nodiscard]] const engine::Vector2& StartValue() const { return startValue; }
    [[nodiscard]] const engine::Vector2& ResultValue() const { return resultValue; }

private:
    engine::Ref<engine::RectTransform> tweenObject;
    engine::Vector2 startValue;
    engine::Vector2 resultValue;
};

}  // namespace Vornay
