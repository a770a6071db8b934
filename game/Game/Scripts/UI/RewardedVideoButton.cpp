/*
 * Runs a button that pays for an action with a rewarded video or with currency, and reports the
 * outcome through one callback. Initialise stores the callback and price, hooks up the click and
 * the currency's change event, and draws the button. A click sets the waiting flag, takes the
 * video or the price path, and ends in Answer, which clears the flag before calling back. Clear
 * undoes the set-up, and Initialise may then be called again.
 */
#include "game/Game/Scripts/UI/RewardedVideoButton.h"

#include "engine/assets/Registration.h"
#include "game/Game/Scripts/UI/ScreenObjects.h"
#include "engine/render/Sprite.h"
#include "game/ExtraComponents/SettingsPanel/SettingsButtonBase.h"
#include "game/Modules/Advertisement/AdsManager.h"
#include "game/Modules/CurrenciesModule/Currency.h"
#include "game/Modules/CurrenciesModule/CurrencyPrice.h"
#include "game/publisher/AdsManager.h"

namespace Vornay {

ENGINE_COMPONENT(RewardedVideoButton);

namespace {
// No framework ads settings reads as no rewarded provider.
bool RewardedProviderSet() {
    // Asked afresh at each draw and each click, so a changed setting takes effect without another
    // Initialise.
    const AdsSettings* settings = AdsManager::Settings();
    return settings && settings->rewardedVideoType != AdProvider::Disable;
}

}  // namespace

void RewardedVideoButton::OnDestroy() { Unsubscribe(); }

// Can be called repeatedly: once the token and pointer are emptied, a second call does nothing.
void RewardedVideoButton::Unsubscribe() {
    if (currency && currencyToken) currency->OnCurrencyChanged.Remove(*currencyToken);
    currencyToken.reset();
    currency = nullptr;
}

void RewardedVideoButton::Initialise(SimpleBoolCallback callback, CurrencyPrice* price) {
    completeCallback = std::move(callback);
    currencyPrice = price;
    button = GetComponent<engine::Button>();
    // The listeners hold a Ref and not a bare this, so a call that comes after the button is gone
    // finds nothing and returns.
    const engine::Ref<RewardedVideoButton> self(this);
    // The token shows that the click is already hooked up. Without this check a second Initialise
    // would add a second listener.
    if (engine::Button* b = button.Get(); b && !clickToken) {
        clickToken = b->onClick().AddListener([self] {
            if (RewardedVideoButton* r = self.Get()) r->OnButtonClicked();
        });
    }
    // Lets go of the previous currency before the pointer is replaced; afterwards its listener
    // could no longer be removed.
    Unsubscribe();
    currency = price ? price->GetCurrency() : nullptr;
    if (currency) {
        currencyToken = currency->OnCurrencyChanged.Add([self](Vornay::Currency&, int) {
            RewardedVideoButton* r = self.Get();
            // While a provider is set the price is not on display, so a balance change needs no
            // redraw.
            if (r && r->isInitialised && !RewardedProviderSet()) r->Redraw();
        });
    }
    isInitialised = true;
    isWaiting = false;
    Redraw();
}

void RewardedVideoButton::Redraw() {
    engine::Image* background = backgroundImage.Get();
    if (RewardedProviderSet()) {
        ShowObject(currencyContentObject, false);
        ShowObject(adsContentObject, true);
        if (background) background->SetSprite(activeBackgroundSprite);
        return;
    }
    ShowObject(adsContentObject, false);
    ShowObject(currencyContentObject, true);
    if (engine::Image* icon = currencyIconImage.Get()) icon->SetSprite(currency ? currency->Icon() : nullptr);
    // Without a price the text reads 0 and the background is the blocked one, which matches a
    // click then answering false.
    if (engine::Text* text = currencyText.Get()) text->SetText(currencyPrice ? currencyPrice->FormattedPrice() : "0");
    const bool enough = currencyPrice && currencyPrice->EnoughMoneyOnBalance();
    if (background) background->SetSprite(enough ? activeBackgroundSprite : blockedBackgroundSprite);
}

void RewardedVideoButton::Answer(bool success) {
    // Cleared before the callback runs, so the callback already sees a button that is no longer
    // waiting.
    isWaiting = false;
    if (completeCallback) completeCallback(success);
}

void RewardedVideoButton::OnButtonClicked() {
    // From a click to its answer the button takes no more presses: one rewarded show at a time.
    if (!isInitialised || isWaiting) return;
    isWaiting = true;
    SettingsButtonBase::PlayButtonSound();
    if (RewardedProviderSet()) {
        const engine::Ref<RewardedVideoButton> self(this);
        Ostrel::AdsManager::ShowRewardedVideoAdAfterDelay(std::nullopt, 0.0f, [self](bool success) {
            if (RewardedVideoButton* r = self.Get()) r->Answer(success);
        });
        return;
    }
    if (currencyPrice && currencyPrice->EnoughMoneyOnBalance()) {
        // The price is taken before success is reported, so the callback runs with the balance
        // already reduced.
        currencyPrice->SubstractFromBalance();
        Answer(true);
    } else {
        Answer(false);
    }
}

void RewardedVideoButton::Clear() {
    isInitialised = false;
    isWaiting = false;
    currencyPrice = nullptr;
    // With the callback emptied, an answer that arrives while the button is cleared calls nothing.
    completeCallback = nullptr;
    Unsubscribe();
    if (engine::Button* b = button.Get()) {
        // Removes every listener on the click event, including ones added by other code.
        b->onClick().RemoveAllListeners();
        b->gameObject()->SetActive(false);
    }
    // Must be emptied along with the listeners, or the next Initialise would take the click for
    // hooked up and add none.
    clickToken.reset();
}

}  // namespace Vornay
