/*
 * Fades an authored overlay through a canvas group that Initialise adds, so Initialise has to run
 * before Show or Hide. These differ only in target alpha and easing; Fade does the work.
 */
#include "game/Modules/UIManager/FadeOverlayPanel.h"

#include "engine/assets/Registration.h"
#include "engine/core/GameObject.h"
#include "game/Modules/Tween/Cases/UITweenCases.h"
#include "game/Modules/Tween/TweenExtensions.h"

namespace Vornay {

ENGINE_COMPONENT(FadeOverlayPanel);

void FadeOverlayPanel::Initialise() {
    canvas = gameObject()->GetComponent<engine::Canvas>();
    auto* group = gameObject()->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.0f);
    canvasGroup = group;
}

// Only the fade is stopped; the authored object stays.
void FadeOverlayPanel::Clear() { TweenExtensions::KillActive(tweenCase); }

void FadeOverlayPanel::Show(float duration, SimpleCallback onCompleted) {
    Fade(1.0f, duration, showEasingType, std::move(onCompleted));
}

void FadeOverlayPanel::Hide(float duration, SimpleCallback onCompleted) {
    Fade(0.0f, duration, hideEasingType, std::move(onCompleted));
}

void FadeOverlayPanel::Fade(float alpha, float duration, Ease::Type easing, SimpleCallback onCompleted) {
    // An interrupted fade is killed, not completed, so the callback of the earlier Show or Hide
    // does not run.
    TweenExtensions::KillActive(tweenCase);
    tweenCase = UITweenCases::DOFade(canvasGroup.Get(), alpha, duration, 0.0f, true, UpdateMethod::PerFrame)
                    ->SetEasing(easing)
                    ->OnComplete(std::move(onCompleted));
}

void FadeOverlayPanel::SetState(bool state) {
    if (engine::Canvas* c = canvas.Get()) c->SetEnabled(state);
}

}  // namespace Vornay
