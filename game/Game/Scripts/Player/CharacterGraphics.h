#pragma once
// The character model: turns the movement into the animator's speed and the blend of the run
// directions relative to the target.

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/Game/Scripts/Player/BaseCharacterGraphics.h"

namespace Vornay {

class CharacterGraphics : public BaseCharacterGraphics {
public:
    void OnMovingStarted() override;
    void OnMovingStoped() override;
    void OnMoving(float speedPercent, const engine::Vector3& direction, bool isTargetFound) override;
    void CustomFixedUpdate() override {}
    void Unload() override {}
    void Reload() override;
    void Disable() override;
    void Activate() override;

    template <class V>
    void Fields(V& v) {
        BaseCharacterGraphics::Fields(v);
    }

private:
    void StopMovementAnimation();

    engine::Vector3 enemyPosition;
    float angle = 0.0f;  // degrees, from the model toward the target
    engine::Vector2 rotatedInput;
};

}  // namespace Vornay
