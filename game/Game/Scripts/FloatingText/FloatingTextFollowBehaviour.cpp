/*
 * Starts two tweens from one Activate call: a scale from zero up to the authored size times the
 * spawn scale, and a world-space move by offset. They run side by side, and the end of the move
 * alone decides when the text switches off.
 */
#include "game/Game/Scripts/FloatingText/FloatingTextFollowBehaviour.h"

#include "engine/assets/Registration.h"
#include "engine/core/GameObject.h"
#include "game/Modules/Tween/Cases/TransformTweenCases.h"

namespace Vornay::Brellix {

ENGINE_COMPONENT(Vornay::Brellix::FloatingTextFollowBehaviour);

void FloatingTextFollowBehaviour::Activate(const std::string& text, float spawnScale) {
    SetLabel(text);
    transform()->SetLocalScale(engine::Vector3::zero);
    TransformTweenCases::DOScale(this, defaultScale * spawnScale, scaleTime)->SetEasing(scaleEasing);
    // The tween may outlast the object, so the callback holds a Ref and does nothing once it no
    // longer resolves.
    const engine::Ref<FloatingTextFollowBehaviour> self(this);
    TransformTweenCases::DOMove(this, transform()->position() + offset, time)
        ->SetEasing(easing)
        ->OnComplete([self] {
            if (FloatingTextFollowBehaviour* b = self.Get()) b->gameObject()->SetActive(false);
        });
}

}  // namespace Vornay::Brellix
