/*
 * Declares a wait case that polls a particle system through a Ref, and the static factory that
 * creates it.
 */
#pragma once
// Waiting for a particle system, children included, to die out.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/Modules/Tween/TweenCase.h"
#include "game/Modules/Tween/UpdateMethod.h"

namespace Vornay {

class ParticleTweenCases {
public:
    class Wait final : public TweenCase {
    public:
        explicit Wait(engine::ParticleSystem* particleSystem);
        // Must be true before Invoke, which uses the reference unchecked.
        bool Validate() override { return particleSystem.Get() != nullptr; }
        void Invoke(float) override;
        // The particles ended by themselves or were left alone, so completing writes nothing.
        void DefaultComplete() override {}

    private:
        engine::Ref<engine::ParticleSystem> particleSystem;
    };

    static std::shared_ptr<Wait> WaitForEnd(engine::ParticleSystem* tweenObject, float delay = 0.0f,
                                            bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::PerFrame);
};

}  // namespace Vornay
