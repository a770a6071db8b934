/*
 * Supplies LoopingTween with the colour read on Awake, the write that begins each run and the
 * tween that carries it out.
 */
#include "game/Scripts/Animations/ColorLoopTween.h"

#include "engine/assets/Registration.h"
#include "game/Modules/Tween/Cases/GraphicTweenCases.h"

namespace Vornay {

ENGINE_COMPONENT(ColorLoopTween);

engine::Color ColorLoopTween::TargetValue(engine::Graphic& component) { return component.color(); }

void ColorLoopTween::SetTargetValue(engine::Graphic& component, const engine::Color& value) {
    component.SetColor(value);
}

std::shared_ptr<TweenCase> ColorLoopTween::StartRun(engine::Graphic& component, const engine::Color& end) {
    // OnEnable has already refused a duration of 0 or less.
    return GraphicTweenCases::DOColor(&component, end, duration);
}

}  // namespace Vornay
