/*
 * Awake stores the component in a static reference and builds its pool; the static SpawnEffect
 * calls then reach both through that reference. The shorter overload only adds the controller's
 * default gradient. Each spawn places a pooled ring and hands it to a new RingEffectCase, which
 * runs as a tween.
 */
#include "game/ExtraComponents/ParticleSystem/RingEffectController.h"

#include "engine/assets/Registration.h"
#include "engine/core/Transform.h"

namespace Vornay {

ENGINE_COMPONENT(RingEffectController);

void RingEffectController::Awake() {
    ringEffectController = this;
    ringEffectPool = std::make_unique<Pool>(PoolSettings(ringEffectTemplate.Get(), 1, true, nullptr));
}

std::shared_ptr<RingEffectCase> RingEffectController::SpawnEffect(const engine::Vector3& position, float targetSize,
                                                                  float time, Ease::Type easing) {
    RingEffectController* controller = ringEffectController.Get();
    if (!controller) return nullptr;
    return SpawnEffect(position, controller->defaultGradient, targetSize, time, easing);
}

std::shared_ptr<RingEffectCase> RingEffectController::SpawnEffect(const engine::Vector3& position,
                                                                  const engine::Gradient& gradient, float targetSize,
                                                                  float time, Ease::Type easing) {
    RingEffectController* controller = ringEffectController.Get();
    if (!controller || !controller->ringEffectPool) return nullptr;
    // Taken without activation, then placed and scaled to zero before it is switched on, so it
    // does not appear with the place or size of its last use.
    engine::GameObject* ring = controller->ringEffectPool->GetPooledObject(false);
    if (!ring) return nullptr;
    ring->transform()->SetPosition(position);
    ring->transform()->SetLocalScale(engine::Vector3::zero);
    ring->SetActive(true);

    auto ringCase = std::make_shared<RingEffectCase>(ring, targetSize, gradient);
    // Duration and easing are set before the tween starts.
    ringCase->SetDuration(time);
    ringCase->SetEasing(easing);
    ringCase->StartTween();
    return ringCase;
}

}  // namespace Vornay
