/*
 * Supplies the looping base with its scale steps: read and write the local scale, and build each
 * run.
 */
#include "game/Scripts/Animations/ScaleLoopTween.h"

#include "engine/assets/Registration.h"
#include "game/Modules/Tween/Cases/TransformTweenCases.h"

namespace Vornay {

ENGINE_COMPONENT(ScaleLoopTween);

engine::Vector3 ScaleLoopTween::TargetValue(engine::Transform& component) { return component.localScale(); }

void ScaleLoopTween::SetTargetValue(engine::Transform& component, const engine::Vector3& value) {
    component.SetLocalScale(value);
}

// Unlike the rotation loop, no start is set here, so the run keeps the one DOScale gives it.
std::shared_ptr<TweenCase> ScaleLoopTween::StartRun(engine::Transform& component, const engine::Vector3& end) {
    return TransformTweenCases::DOScale(&component, end, duration);
}

}  // namespace Vornay
