/*
 * Drives the content, size and fading of one panel. Initialise binds a currency and draws it, and
 * Redraw reads its amount again. Show, ShowImmediately and Hide share fadeCase, so each kills the
 * running tween before it acts. DisableAfter runs a separate timer that ends in Hide and then the
 * caller's callback.
 */
#include "game/Modules/CurrenciesModule/CurrencyUI.h"

#include "engine/assets/Registration.h"
#include "game/Modules/CurrenciesModule/CurrenciesHelper.h"
#include "game/Modules/CurrenciesModule/CurrencyUIHelper.h"
#include "game/Modules/Tween/Cases/UITweenCases.h"
#include "game/Modules/Tween/Tween.h"
#include "game/Modules/Tween/TweenExtensions.h"

namespace Vornay {

ENGINE_COMPONENT(CurrencyUI);

void CurrencyUI::Initialise(Currency* shownCurrency) {
    currency = shownCurrency;
    // With a null currency the old icon stays, and Redraw leaves the old text as well.
    if (engine::Image* image = icon.Get(); image && currency) image->SetSprite(currency->Icon());
    Redraw();
}

void CurrencyUI::Show() {
    gameObject()->SetActive(true);
    // Stops a fade still under way, so that two tweens do not pull on the same alpha.
    TweenExtensions::KillActive(fadeCase);
    if (engine::CanvasGroup* group = canvasGroup.Get()) fadeCase = UITweenCases::DOFade(group, 1.0f, FADE_TIME);
}

void CurrencyUI::ShowImmediately() {
    gameObject()->SetActive(true);
    TweenExtensions::KillActive(fadeCase);
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(1.0f);
    // Hide may have shrunk the height to 0, so it is put back here.
    if (engine::LayoutElement* layout = layoutElement.Get()) layout->SetPreferredHeight(CurrencyUIHelper::PANEL_HEIGHT);
}

void CurrencyUI::Hide() {
    TweenExtensions::KillActive(fadeCase);
    engine::CanvasGroup* group = canvasGroup.Get();
    // Without a group there is nothing to fade, so the object is switched off at once.
    if (!group) {
        gameObject()->SetActive(false);
        return;
    }
    engine::Ref<CurrencyUI> self(this);
    fadeCase = UITweenCases::DOFade(group, 0.0f, FADE_TIME);
    // The second stage starts only when the alpha has reached 0: the height then shrinks for
    // another 0.3 seconds, about 0.6 in all, and the object goes inactive last.
    fadeCase->OnComplete([self] {
        CurrencyUI* panel = self.Get();
        if (!panel) return;
        engine::LayoutElement* layout = panel->layoutElement.Get();
        const float from = layout ? layout->preferredHeight() : 0.0f;
        // Kept in fadeCase too, so a show during the shrinking can stop this stage as well.
        panel->fadeCase = Tween::DoFloat(from, 0.0f, FADE_TIME, [self](float height) {
            if (CurrencyUI* p = self.Get()) {
                if (engine::LayoutElement* l = p->layoutElement.Get()) l->SetPreferredHeight(height);
            }
        });
        panel->fadeCase->OnComplete([self] {
            if (CurrencyUI* p = self.Get()) p->gameObject()->SetActive(false);
        });
    });
}

void CurrencyUI::Redraw() {
    if (currency) SetAmount(currency->Amount());
}

void CurrencyUI::SetAmount(int amount) {
    const std::string formatted = CurrenciesHelper::Format(amount);
    if (engine::Text* label = text.Get()) label->SetText(formatted);
    if (engine::RectTransform* rect = rectTransform.Get()) {
        // Passes the text length less one: "1.5K" has 4 characters and gives 3.
        rect->SetSizeDelta(CurrencyUIHelper::GetPanelSize(static_cast<int>(formatted.size()) - 1));
    }
}

void CurrencyUI::DisableAfter(float seconds, SimpleCallback onDisable) {
    disableDelay = seconds;
    disableCallback = std::move(onDisable);
    ResetDisable();
}

void CurrencyUI::ResetDisable() {
    // Kills the earlier timer, so repeated calls push the hiding back instead of stacking several
    // timers.
    TweenExtensions::KillActive(disableCase);
    engine::Ref<CurrencyUI> self(this);
    disableCase = Tween::DelayedCall(disableDelay, [self] {
        CurrencyUI* panel = self.Get();
        if (!panel) return;
        // Cleared before the callback runs, so a new timer started from there keeps its handle.
        panel->disableCase = nullptr;
        panel->Hide();
        if (panel->disableCallback) panel->disableCallback();
    });
}

// The delay and callback stay stored, so ResetDisable can start the timer again.
void CurrencyUI::KillDisable() { TweenExtensions::KillActive(disableCase); }

}  // namespace Vornay
