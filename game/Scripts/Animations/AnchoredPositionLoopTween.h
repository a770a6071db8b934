#pragma once
// Loops the anchored position (with depth) of its UI rectangle.

#include "engine/ui/RectTransform.h"
#include "game/Scripts/Animations/LoopingTween.h"

namespace Vornay {

class AnchoredPositionLoopTween : public LoopingTween<engine::RectTransform, engine::Vector3> {
protected:
    engine::Vector3 TargetValue(engine::RectTransform& component) override;
    void SetTargetValue(engine::RectTransform& component, const engine::Vector3& value) override;
    std::shared_ptr<TweenCase> StartRun(engine::RectTransform& component, const engine::Vector3& end) override;
};

}  // namespace Vornay
