/*
 * Holds the group and the handle of its current fade. Both public calls end in Fade, which either
 * jumps to the final alpha or starts a tween and keeps it here.
 */
#pragma once
// Shows and hides a canvas group by a linear alpha fade in real time.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Modules/Tween/TweenCase.h"
#include "game/Scripts/Utils/SimpleCallback.h"

namespace Vornay {

class UIFadeAnimation {
public:
    engine::Ref<engine::CanvasGroup> fadeCanvasGroup;

    UIFadeAnimation() = default;
    explicit UIFadeAnimation(engine::CanvasGroup* group) : fadeCanvasGroup(group) {}

    void Show(float duration, float delay, bool immediately, SimpleCallback onCompleted);
    void Hide(float duration, float delay, bool immediately, SimpleCallback onCompleted);

    // Null until the first animated fade; an immediate one never creates a tween.
    [[nodiscard]] const std::shared_ptr<TweenCase>& FadeTweenCase() const { return fadeTweenCase; }

    template <class V>
    void Fields(V& v) {
        // The tween handle is run-time state and stays out of the fields.
        v("fadeCanvasGroup", fadeCanvasGroup);
    }

private:
    void Fade(float from, float to, float duration, float delay, bool immediately, SimpleCallback onCompleted);

    std::shared_ptr<TweenCase> fadeTweenCase;
};

}  // namespace Vornay
