/*
 * Supplies the looping base with its rotation steps: read the Euler angles, write them back, and
 * build each run as a rotate tween of the loop's duration.
 */
#include "game/Scripts/Animations/RotateLoopTween.h"

#include "engine/assets/Registration.h"
#include "game/Modules/Tween/Cases/TransformTweenCases.h"

namespace Vornay {

ENGINE_COMPONENT(RotateLoopTween);

engine::Vector3 RotateLoopTween::TargetValue(engine::Transform& component) { return component.eulerAngles(); }

void RotateLoopTween::SetTargetValue(engine::Transform& component, const engine::Vector3& value) {
    component.SetEulerAngles(value);
}

std::shared_ptr<TweenCase> RotateLoopTween::StartRun(engine::Transform& component, const engine::Vector3& end) {
    // Built before SetStartValue, which then replaces the start the new tween holds.
    auto run = TransformTweenCases::DORotate(&component, end, duration);
    // Runs go from the loop's own angles, not the normalised read-back.
    run->SetStartValue(startValue);
    return run;
}

}  // namespace Vornay
