/*
 * Runs a scale-in and a drift side by side on a pooled text; the end of the drift switches the
 * object off.
 */
#include "game/ExtraComponents/FloatingText/FloatingTextBehaviour.h"

#include "engine/assets/Registration.h"
#include "engine/core/GameObject.h"
#include "game/Modules/Tween/Cases/TransformTweenCases.h"
#include "game/Modules/Tween/TweenExtensions.h"

namespace Vornay {

ENGINE_COMPONENT(FloatingTextBehaviour);

// Must be read before Activate sets the scale to zero.
void FloatingTextBehaviour::Awake() { defaultScale = transform()->localScale(); }

void FloatingTextBehaviour::Activate(const std::string& text, float scale) {
    // A text handed out again starts afresh.
    TweenExtensions::KillActive(scaleTween);
    // An old drift left running would keep moving the text and could switch it off early.
    TweenExtensions::KillActive(moveTween);
    if (auto* label = floatingText.Get()) label->SetText(text);
    transform()->SetLocalScale(engine::Vector3::zero);
    // The style's own size is multiplied: a default of 2 with scale 1.5 grows to 3.
    scaleTween = TransformTweenCases::DOScale(this, defaultScale * scale, scaleTime);
    if (!scaleAnimationCurve.keys.empty()) scaleTween->SetCurveEasing(scaleAnimationCurve);
    const engine::Ref<FloatingTextBehaviour> self(this);
    moveTween = TransformTweenCases::DOMove(this, transform()->position() + offset, time)
                    ->SetEasing(easing)
                    ->OnComplete([self] {
                        if (FloatingTextBehaviour* b = self.Get()) b->gameObject()->SetActive(false);
                    });
}

}  // namespace Vornay
