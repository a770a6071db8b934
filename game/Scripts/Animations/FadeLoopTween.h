#pragma once
// Loops the alpha of the canvas group on its object.

#include "engine/ui/CanvasGroup.h"
#include "game/Scripts/Animations/LoopingTween.h"

namespace Vornay {

class FadeLoopTween : public LoopingTween<engine::CanvasGroup, float> {
protected:
    float TargetValue(engine::CanvasGroup& component) override;
    void SetTargetValue(engine::CanvasGroup& component, const float& value) override;
    std::shared_ptr<TweenCase> StartRun(engine::CanvasGroup& component, const float& end) override;
};

}  // namespace Vornay
