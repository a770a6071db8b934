#pragma once
// UI particles left behind a moving rect (the experience stars' trails), from a pool given by the
// owner.

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "game/Modules/PoolManager/PoolGeneric.h"
#include "game/Scripts/UI/Particles/UIParticle.h"
#include "game/Scripts/UI/Particles/UIParticleEmitter.h"
#include "game/Scripts/UI/Particles/UIParticleSettings.h"

namespace Vornay {

class UIParticleTrail : public UIParticleEmitter {
public:
    UIParticleSettings* settings = nullptr;
    // The rect the trail follows.
    engine::Ref<engine::RectTransform> targetRect;
    // The direction particles leave in (x and y used).
    engine::Vector3 NormalizedVelocity;

    void Awake() override;
    void LateUpdate() override;

    void SetPool(PoolGeneric<UIParticle>* pool) { particlePool = pool; }
    void Init();

    [[nodiscard]] engine::Vector2 AnchoredPos() const;
    void SetAnchoredPos(const engine::Vector2& value);

    template <class V>
    void Fields(V& v) {
        v("settings", settings);
        v("targetRect", targetRect);
    }

private:
    PoolGeneric<UIParticle>* particlePool = nullptr;
};

}  // namespace Vornay
