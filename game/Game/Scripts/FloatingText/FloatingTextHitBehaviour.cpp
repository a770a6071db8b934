/*
 * Runs a damage number through a chain of timed steps. Activate poses it, Straighten follows after
 * delay, and the end of the rotation starts the disableDelay wait that leads to switching off. The
 * delayed steps resolve a Ref first and stop if the object is gone.
 */
#include "game/Game/Scripts/FloatingText/FloatingTextHitBehaviour.h"

#include "engine/assets/Registration.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "game/Modules/Tween/Cases/TransformTweenCases.h"
#include "game/Modules/Tween/Tween.h"

namespace Vornay::Brellix {

ENGINE_COMPONENT(Vornay::Brellix::FloatingTextHitBehaviour);

void FloatingTextHitBehaviour::Activate(const std::string& text, float spawnScale) {
    SetLabel(text);
    const float r = engine::Random::value();
    // With the default scale of 1.5 and a spawn scale of 2, the text starts at three times its
    // authored size.
    transform()->SetLocalScale(defaultScale * spawnScale * scale);
    // The random value only picks the side of the lean.
    transform()->SetLocalEulerAngles(engine::Vector3(TILT_X, 0.0f, r >= 0.5f ? TILT_Z : -TILT_Z));
    const engine::Ref<FloatingTextHitBehaviour> self(this);
    // A delay of 0 or less straightens at once, within this call.
    Tween::DelayedCall(delay, [self] {
        if (FloatingTextHitBehaviour* b = self.Get()) b->Straighten();
    });
}

void FloatingTextHitBehaviour::Straighten() {
    const engine::Ref<FloatingTextHitBehaviour> self(this);
    TransformTweenCases::DOLocalRotate(this, engine::Vector3(TILT_X, 0.0f, 0.0f), time)
        ->SetEasing(easing)
        ->OnComplete([self] {
            FloatingTextHitBehaviour* b = self.Get();
            if (!b) return;
            // This wait counts from the end of the rotation, so with the default timings the text
            // goes about 0.1 + 0.2 + 0.3 = 0.6 seconds after Activate.
            Tween::DelayedCall(b->disableDelay, [self] {
                if (FloatingTextHitBehaviour* h = self.Get()) h->gameObject()->SetActive(false);
            });
        });
    TransformTweenCases::DOScale(this, defaultScale, scaleTime)->SetEasing(scaleEasing);
}

}  // namespace Vornay::Brellix
