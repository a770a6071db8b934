/*
 * Moves a rect from the position it has at construction to the given result and back. Each arrival
 * rewinds the tween and swaps its ends, so it does not finish by itself.
 */
#include "game/Game/Scripts/UI/TabAnimation.h"

#include "engine/core/GameObject.h"

namespace Vornay {

TabAnimation::TabAnimation(engine::RectTransform* rect, engine::Vector2 result) : tweenObject(rect), resultValue(result) {
    if (!rect) return;
    startValue = rect->anchoredPosition();
    parentObject = rect->gameObject();
}

// Reports false once the rect is gone.
bool TabAnimation::Validate() { return tweenObject.Get() != nullptr; }

void TabAnimation::Invoke(float) {
    engine::RectTransform* rect = tweenObject.Get();
    if (!rect) return;
    rect->SetAnchoredPosition(engine::Vector2::LerpUnclamped(startValue, resultValue, Interpolate(state)));
    if (state >= 1.0f) {
        // Back and forth until killed.
        state = 0.0f;
        isCompleted = false;
        // With ends 0 and 10, the first pass runs 0 to 10 and the next 10 to 0, without a jump.
        std::swap(startValue, resultValue);
    }
}

void TabAnimation::DefaultComplete() {
    if (engine::RectTransform* rect = tweenObject.Get()) rect->SetAnchoredPosition(resultValue);
}

}  // namespace Vornay
