#pragma once
// Loops the colour of the UI graphic on its object.

#include "engine/ui/Graphic.h"
#include "game/Scripts/Animations/LoopingTween.h"

namespace Vornay {

class ColorLoopTween : public LoopingTween<engine::Graphic, engine::Color> {
protected:
    engine::Color TargetValue(engine::Graphic& component) override;
    void SetTargetValue(engine::Graphic& component, const engine::Color& value) override;
    std::shared_ptr<TweenCase> StartRun(engine::Graphic& component, const engine::Color& end) override;
};

}  // namespace Vornay
