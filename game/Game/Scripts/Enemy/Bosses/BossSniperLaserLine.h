#pragma once
// One segment of the boss sniper's bouncing laser: a stretched mesh between two points.

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/MeshRenderer.h"

namespace Vornay {

class BossSniperLaserLine {
public:
    engine::Ref<engine::MeshRenderer> meshRenderer;

    void Init(engine::MeshRenderer* renderer) { meshRenderer = renderer; }
    void SetColor(const engine::Color& color);
    void SetActive(bool active);
    [[nodiscard]] bool IsActive() const;
    void Initialise(const engine::Vector3& startPos, const engine::Vector3& hitPos, const engine::Vector3& scale);
};

}  // namespace Vornay
