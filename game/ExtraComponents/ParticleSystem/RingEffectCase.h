#pragma once
// A ring on the ground that grows from 0.1 to its target size while its colour runs along a
// gradient; at the end it goes back to its pool.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Gradient.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "game/Modules/Tween/TweenCase.h"

namespace Vornay {

class RingEffectCase : public TweenCase {
public:
    static constexpr float START_SIZE = 0.1f;

    RingEffectCase(engine::GameObject* ring, float targetSize, const engine::Gradient& targetGradient);

    bool Validate() override;
    void Invoke(float deltaTime) override;
    void DefaultComplete() override;

    [[nodiscard]] engine::GameObject* Ring() const { return ring.Get(); }

private:
    void ApplyColor(float t);

    engine::Ref<engine::GameObject> ring;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::MaterialPropertyBlock propertyBlock;
    float targetSize;
    engine::Gradient targetGradient;

    static int ColorPropertyID();
    static int ScalePropertyID();
};

}  // namespace Vornay
