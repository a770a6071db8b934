/*
 * Builds a wait that leaves the particle system untouched and completes when it has died out. As
 * the factory passes kEndless for the duration, the end comes from the check in Invoke.
 */
#include "game/Modules/Tween/Cases/ParticleTweenCases.h"

#include "game/Modules/Tween/Cases/SystemTweenCases.h"
#include "game/Modules/Tween/Cases/TweenFactory.h"

namespace Vornay {

ParticleTweenCases::Wait::Wait(engine::ParticleSystem* particleSystem_) : particleSystem(particleSystem_) {
    if (particleSystem_) parentObject = particleSystem_->gameObject();
}

void ParticleTweenCases::Wait::Invoke(float) {
    // The true argument counts child systems too, so a parent that has finished still waits for
    // its children.
    if (!particleSystem->IsAlive(true)) MarkCompleted();
}

std::shared_ptr<ParticleTweenCases::Wait> ParticleTweenCases::WaitForEnd(engine::ParticleSystem* tweenObject,
                                                                         float delay, bool unscaledTime,
                                                                         UpdateMethod tweenType) {
    return TweenFactory::Make<Wait>("WaitForEnd", tweenObject, SystemTweenCases::kEndless, delay, unscaledTime,
                                    tweenType);
}

}  // namespace Vornay
