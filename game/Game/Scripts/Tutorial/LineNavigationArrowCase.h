#pragma once
// A navigation arrow drawn as a line on the ground from the player toward the target, faded in
// and out through the material's "_Alpha".

#include <memory>
#include <vector>

#include "engine/render/LineRenderer.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "game/Game/Scripts/Tutorial/BaseNavigationArrowCase.h"
#include "game/Modules/Tween/TweenCase.h"

namespace Vornay {

class LineNavigationArrowCase : public BaseNavigationArrowCase {
public:
    static constexpr float DEFAULT_ALPHA = 0.5f;
    static constexpr float DEFAULT_LINE_Y = 1.0f;
    static constexpr float FADE_TIME = 0.4f;

    LineNavigationArrowCase(engine::Transform* parentTransform, engine::GameObject* arrowObject,
                            const engine::Vector3& targetPosition);
    ~LineNavigationArrowCase() override;

    void PlayerEnteredZone() override;
    void PlayerLeavedZone() override;
    void ArrowUpdate() override;
    void DisableArrow() override;

    [[nodiscard]] float Alpha() const { return *alpha; }
    [[nodiscard]] const std::vector<engine::Vector3>& LinePositions() const { return linePositions; }

private:
    void RecalculateLinePositions();
    void FaceTarget();
    void FadeTo(float target, SimpleCallback onComplete = nullptr);
    void ApplyAlpha(float value);
    static void WriteAlpha(const engine::Ref<engine::LineRenderer>& renderer, int id, float value);

    engine::Ref<engine::LineRenderer> arrowLineRenderer;
    std::shared_ptr<TweenCase> fadeTweenCase;
    std::vector<engine::Vector3> linePositions;
    // Shared with the running fade, which may outlive this case.
    std::shared_ptr<float> alpha = std::make_shared<float>(0.0f);
    int alphaId = 0;
};

}  // namespace Vornay
