/*
 * Declares a component that is set up in the editor or by data but used through static calls, so
 * callers need no reference to it. The gradient can be passed per spawn or left to the component's
 * default.
 */
#pragma once
// Spawns growing, colour-fading rings on the ground from a pool.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector3.h"
#include "game/ExtraComponents/ParticleSystem/RingEffectCase.h"
#include "game/Modules/PoolManager/Pool.h"
#include "game/Modules/Tween/Easing/Ease.h"

namespace Vornay {

class RingEffectController : public engine::Behaviour {
public:
    // The object the pool is built from; it is read once in Awake, so a later change does not
    // reach the existing pool.
    engine::Ref<engine::GameObject> ringEffectTemplate;
    engine::Gradient defaultGradient;

    void Awake() override;

    [[nodiscard]] static RingEffectController* Instance() { return ringEffectController.Get(); }

    // Null without a controller or a ring to hand out.
    static std::shared_ptr<RingEffectCase> SpawnEffect(const engine::Vector3& position, float targetSize, float time,
                                                       Ease::Type easing);
    static std::shared_ptr<RingEffectCase> SpawnEffect(const engine::Vector3& position, const engine::Gradient& gradient,
                                                       float targetSize, float time, Ease::Type easing);

    template <class V>
    void Fields(V& v) {
        v("ringEffectTemplate", ringEffectTemplate);
        v("defaultGradient", defaultGradient);
    }

private:
    // Set by Awake, so the controller that woke last serves the static calls.
    static inline engine::Ref<RingEffectController> ringEffectController;
    // Null until Awake has run; SpawnEffect then returns null.
    std::unique_ptr<Pool> ringEffectPool;
};

}  // namespace Vornay
