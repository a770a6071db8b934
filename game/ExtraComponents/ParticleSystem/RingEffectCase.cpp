/*
 * Drives one ring as a tween: each Invoke turns the tween state into an eased value and uses it
 * for both the scale and the gradient colour. DefaultComplete sets the exact end values and
 * switches the ring off.
 */
#include "game/ExtraComponents/ParticleSystem/RingEffectCase.h"

#include "engine/core/Transform.h"
#include "engine/render/Shader.h"

namespace Vornay {

int RingEffectCase::ColorPropertyID() {
    static const int id = engine::Shader::PropertyToID("_Color");
    return id;
}

int RingEffectCase::ScalePropertyID() {
    static const int id = engine::Shader::PropertyToID("_Scale");
    return id;
}

RingEffectCase::RingEffectCase(engine::GameObject* ringObject, float size, const engine::Gradient& gradient)
    : ring(ringObject), targetSize(size), targetGradient(gradient) {
    (void)ScalePropertyID();
    if (ringObject) {
        meshRenderer = ringObject->GetComponent<engine::MeshRenderer>();
        parentObject = ringObject;
    }
    // Gives the ring the gradient's first colour before the first Invoke.
    ApplyColor(0.0f);
}

bool RingEffectCase::Validate() { return ring.Get() != nullptr; }

void RingEffectCase::Invoke(float) {
    const float t = Interpolate(state);
    ApplyColor(t);
    // With a target size of 3 and t at 0.5 the scale is 0.1 + 0.5 * 2.9 = 1.55.
    ring->transform()->SetLocalScale(engine::Vector3::one * (START_SIZE + t * (targetSize - START_SIZE)));
}

void RingEffectCase::DefaultComplete() {
    engine::GameObject* ringObject = ring.Get();
    if (!ringObject) return;
    ringObject->transform()->SetLocalScale(engine::Vector3::one * targetSize);
    ApplyColor(1.0f);
    ringObject->SetActive(false);
}

// The colour goes through a property block, so the material itself is not edited.
void RingEffectCase::ApplyColor(float t) {
    engine::MeshRenderer* renderer = meshRenderer.Get();
    if (!renderer) return;
    propertyBlock.SetColor(ColorPropertyID(), targetGradient.Evaluate(t));
    renderer->SetPropertyBlock(propertyBlock);
}

}  // namespace Vornay
