#pragma once
// Shows and hides a rect by a two-stage push scale (overshoot, then settle), in game time.

#include <memory>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/Modules/Tween/TweenCase.h"
#include "game/Scripts/Utils/SimpleCallback.h"

namespace Vornay {

class UIScaleAnimation {
public:
    // Share of the duration spent growing to the overshoot when showing (the rest settles).
    static constexpr float SHOW_FIRST_STAGE = 0.64f;
    static constexpr float HIDE_FIRST_STAGE = 0.36f;

    engine::Ref<engine::RectTransform> rect;

    UIScaleAnimation() = default;
    explicit UIScaleAnimation(engine::RectTransform* rectTransform) : rect(rectTransform) {}

    // 0 -> scaleMultiplier -> 1.
    void Show(float scaleMultiplier, float duration, float delay, bool immediately, SimpleCallback onCompleted);
    // current -> scaleMultiplier -> 0.
    void Hide(float scaleMultiplier, float duration, float delay, bool immediately, SimpleCallback onCompleted);

    [[nodiscard]] engine::RectTransform* RectTransform() const { return rect.Get(); }
    [[nodiscard]] const std::shared_ptr<TweenCase>& ScaleTweenCase() const { return scaleTweenCase; }

    template <class V>
    void Fields(V& v) {
        v("rect", rect);
    }

private:
    // Kills the running tween; at once: the end scale and the callback; else the push from `from`
    // (the current scale when unset) over the two stages.
    void Push(std::optional<float> from, float scaleMultiplier, float end, float firstStage, float duration, float delay,
              bool immediately, SimpleCallback onCompleted);

    std::shared_ptr<TweenCase> scaleTweenCase;
};

}  // namespace Vornay
