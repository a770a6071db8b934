/*
 * Runs the single toast through its life: shown at full alpha, held, faded, then switched off.
 * ShowMessage and OnPanelClick are static and reach the toast through the reference that
 * Initialise sets. The wait and the fade share animationTweenCase, so killing that one case stops
 * whichever phase is running before a new one begins. Fitting the panel runs apart from it, on the
 * next frame.
 */
#include "game/Modules/FloatingMessage/FloatingMessage.h"

#include <algorithm>

#include "engine/assets/Registration.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/Modules/Tween/Cases/UITweenCases.h"
#include "game/Modules/Tween/Tween.h"
#include "game/Modules/Tween/TweenExtensions.h"

namespace Vornay {

ENGINE_COMPONENT(FloatingMessage);

void FloatingMessage::Initialise() {
    // Set before the text check, so the toast can be shown even when it has no text to tap.
    floatingMessage = this;
    engine::UIDistanceFieldText* text = floatingText.Get();
    if (!text) return;
    auto* trigger = text->gameObject()->GetComponent<engine::EventTrigger>();
    // Reuses a trigger already on the text, and adds one only when there is none.
    if (!trigger) trigger = text->gameObject()->AddComponent<engine::EventTrigger>();
    trigger->AddTrigger(engine::EventTriggerType::PointerClick).callback.AddListener([](engine::PointerEventData&) {
        OnPanelClick();
    });
}

void FloatingMessage::OnDestroy() {
    // The toast's pending wait or fade is stopped along with it.
    TweenExtensions::KillActive(animationTweenCase);
}

void FloatingMessage::ShowMessage(const std::string& message, float timeMultiplier) {
    FloatingMessage* toast = floatingMessage.Get();
    if (!toast) {
        engine::Debug::Log("[Floating Message]: " + message);
        engine::Debug::LogError(
            "[Floating Message]: ShowMessage() method has called, but module isn't initialized! Add Floating Message "
            "module to Project Init Settings.");
        return;
    }

    // A message that arrives while another is up replaces it: without the kill, the old wait would
    // start fading the new text too early.
    if (toast->animationTweenCase && !toast->animationTweenCase->IsCompleted()) toast->animationTweenCase->Kill();
    toast->animationTweenCase = nullptr;
    if (auto* text = toast->floatingText.Get()) text->SetText(message);

    // The text's size is known after its layout has run, one frame on.
    const engine::Ref<FloatingMessage> self(toast);
    Tween::NextFrame(
        [self] {
            if (FloatingMessage* t = self.Get()) t->FitPanel();
        },
        1, true);

    if (auto* window = toast->windowRectTransform.Get()) {
        window->gameObject()->SetActive(true);
        const engine::Vector3 scale = window->localScale();
        // Resets width and height to full scale and leaves z as it was.
        window->SetLocalScale({1.0f, 1.0f, scale.z});
    }
    // An earlier fade may have left the alpha anywhere between 1 and 0.
    if (auto* group = toast->windowCanvasGroup.Get()) group->SetAlpha(1.0f);

    // The multiplier stretches both phases: 2 gives 3 seconds shown and a 1 second fade. A
    // negative one would give a negative fade time, so it is clamped to 0.
    const float fadeTime = std::max(0.0f, FADE_TIME * timeMultiplier);
    auto wait = Tween::DelayedCall(
        SHOW_TIME * timeMultiplier,
        [self, fadeTime] {
            if (FloatingMessage* t = self.Get()) t->FadeOut(fadeTime);
        },
        true);
    // With no wait the fade has already started and is the case to keep.
    if (wait) toast->animationTweenCase = wait;
}

void FloatingMessage::OnPanelClick() {
    FloatingMessage* toast = floatingMessage.Get();
    if (!toast) return;
    // A tap during the wait cancels it, so the normal fade does not start on top of the quick one.
    if (toast->animationTweenCase && !toast->animationTweenCase->IsCompleted()) toast->animationTweenCase->Kill();
    toast->FadeOut(TAP_FADE_TIME);
}

void FloatingMessage::FadeOut(float duration) {
    const engine::Ref<FloatingMessage> self(this);
    // Replaces the wait as the current case, so a new message or a tap can interrupt the fade as
    // well.
    animationTweenCase = UITweenCases::DOFade(windowCanvasGroup.Get(), 0.0f, duration, 0.0f, true)
                             ->SetEasing(Ease::Type::CircOut)
                             ->OnComplete([self] {
                                 FloatingMessage* t = self.Get();
                                 if (!t) return;
                                 if (auto* window = t->windowRectTransform.Get()) window->gameObject()->SetActive(false);
                             });
}

void FloatingMessage::FitPanel() {
    engine::UIDistanceFieldText* text = floatingText.Get();
    engine::Image* panel = panelImage.Get();
    if (!text || !panel) return;
    engine::RectTransform* textRect = text->rectTransform();
    // Forces the layout now, so that the rect read below already has the new message's size.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(textRect);
    engine::RectTransform* panelRect = panel->rectTransform();
    panelRect->SetAnchoredPosition(textRect->anchoredPosition());
    panelRect->SetSizeDelta(textRect->rect().size() + panelPadding);
}

}  // namespace Vornay
