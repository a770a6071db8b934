#pragma once
// Loops the world Euler angles of its object.

#include "engine/math/Vector3.h"
#include "game/Scripts/Animations/LoopingTween.h"

namespace Vornay {

class RotateLoopTween : public LoopingTween<engine::Transform, engine::Vector3> {
protected:
    engine::Vector3 TargetValue(engine::Transform& component) override;
    void SetTargetValue(engine::Transform& component, const engine::Vector3& value) override;
    std::shared_ptr<TweenCase> StartRun(engine::Transform& component, const engine::Vector3& end) override;
};

}  // namespace Vornay
