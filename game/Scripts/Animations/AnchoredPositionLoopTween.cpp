/*
 * Binds LoopingTween to a UI rectangle: the base reads the position on Awake, writes the start
 * value before each run and asks StartRun for the tween.
 */
#include "game/Scripts/Animations/AnchoredPositionLoopTween.h"

#include "engine/assets/Registration.h"
#include "game/Modules/Tween/Cases/RectTransformTweenCases.h"

namespace Vornay {

ENGINE_COMPONENT(AnchoredPositionLoopTween);

engine::Vector3 AnchoredPositionLoopTween::TargetValue(engine::RectTransform& component) {
    return component.anchoredPosition3D();
}

void AnchoredPositionLoopTween::SetTargetValue(engine::RectTransform& component, const engine::Vector3& value) {
    component.SetAnchoredPosition3D(value);
}

std::shared_ptr<TweenCase> AnchoredPositionLoopTween::StartRun(engine::RectTransform& component,
                                                               const engine::Vector3& end) {
    // Delay and easing are absent because StartLoop sets them on the returned case.
    return RectTransformTweenCases::DOAnchoredPosition(&component, end, duration);
}

}  // namespace Vornay
