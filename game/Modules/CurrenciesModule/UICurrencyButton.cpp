/*
 * Keeps a price button in step with the player's balance. Init fixes the price and currency,
 * subscribes to that currency's change event and draws; after that each change runs UpdateState
 * again. OnDisable drops the subscription and OnEnable restores it with a redraw, which catches up
 * on changes made in between.
 */
#include "game/Modules/CurrenciesModule/UICurrencyButton.h"

#include "engine/assets/Registration.h"
#include "game/Modules/CurrenciesModule/CurrenciesController.h"

namespace Vornay {

ENGINE_COMPONENT(UICurrencyButton);

void UICurrencyButton::Init(int price) { Init(price, currencyType); }

void UICurrencyButton::Init(int price, CurrencyType type) {
    // Must come before currency is replaced, since the token belongs to the old currency's event.
    Unsubscribe();
    currencyType = type;
    currencyPrice = CurrencyPrice(type, price);
    currency = CurrenciesController::GetCurrency(type);
    if (engine::Image* icon = currencyImage.Get(); icon && currency) icon->SetSprite(currency->Icon());
    Subscribe();
    UpdateState();
}

void UICurrencyButton::OnEnable() {
    // Until Init has found a currency there is nothing to follow or price.
    if (currency) {
        Subscribe();
        UpdateState();
    }
}

void UICurrencyButton::OnDisable() { Unsubscribe(); }

void UICurrencyButton::Subscribe() {
    // A held token means already subscribed, so Init followed by OnEnable still leaves one
    // listener.
    if (!currency || changeToken) return;
    engine::Ref<UICurrencyButton> self(this);
    changeToken = currency->OnCurrencyChanged.Add([self](Currency&, int) {
        if (UICurrencyButton* button = self.Get()) button->UpdateState();
    });
}

void UICurrencyButton::Unsubscribe() {
    if (currency && changeToken) currency->OnCurrencyChanged.Remove(changeToken);
    changeToken = 0;
}

void UICurrencyButton::UpdateState() {
    // The button names what it costs, not what the player has.
    if (engine::Text* text = buttonText.Get()) text->SetText(currencyPrice.FormattedPrice());
    const bool affordable = currencyPrice.EnoughMoneyOnBalance();
    if (engine::Button* button = buttonRef.Get()) button->SetInteractable(affordable);
    if (engine::CanvasGroup* group = textAndIconCanvasGroup.Get()) group->SetAlpha(affordable ? 1.0f : DISABLED_ALPHA);
    engine::Image* image = buttonImage.Get();
    if (!image) return;
    if (disableMode == CurrencyButtonDisableMode::Sprite) {
        image->SetSprite(affordable ? activeButtonSprite : disabledButtonSprite);
    } else {
        image->SetColor(affordable ? activeButtonColor : disabledButtonColor);
    }
}

}  // namespace Vornay
