/*
 * Show and Hide are the same fade with the end alphas swapped, and both go through Fade. One tween
 * handle is shared by both directions, so a new call replaces a fade still under way.
 */
#include "game/Scripts/UI/UIFadeAnimation.h"

#include "game/Modules/Tween/Cases/UITweenCases.h"
#include "game/Modules/Tween/TweenExtensions.h"

namespace Vornay {

void UIFadeAnimation::Show(float duration, float delay, bool immediately, SimpleCallback onCompleted) {
    Fade(0.0f, 1.0f, duration, delay, immediately, std::move(onCompleted));
}

void UIFadeAnimation::Hide(float duration, float delay, bool immediately, SimpleCallback onCompleted) {
    Fade(1.0f, 0.0f, duration, delay, immediately, std::move(onCompleted));
}

void UIFadeAnimation::Fade(float from, float to, float duration, float delay, bool immediately,
                           SimpleCallback onCompleted) {
    // Must come before any alpha is written, or the old tween would go on writing against the new
    // one.
    TweenExtensions::KillActive(fadeTweenCase);
    engine::CanvasGroup* group = fadeCanvasGroup.Get();
    if (immediately || !group) {
        if (group) group->SetAlpha(to);
        // A missing group counts as finished, so callers waiting for the callback still proceed.
        if (onCompleted) onCompleted();
        return;
    }
    // Set before the delay starts: a delayed Show is already at alpha 0 while it waits.
    group->SetAlpha(from);
    fadeTweenCase = UITweenCases::DOFade(group, to, duration, delay, true)
                        ->SetEasing(Ease::Type::Linear)
                        ->OnComplete(std::move(onCompleted));
}

}  // namespace Vornay
