/*
 * Declares the panel's authored fields, its public controls and the currency and token that tie it
 * to a balance.
 */
#pragma once
// One currency shown in a fixed place, optionally redrawn on every change.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Modules/CurrenciesModule/Currency.h"

namespace Vornay {

class CurrencyUIPanelSimple : public engine::Behaviour {
public:
    CurrencyType currencyType = CurrencyType::Coins;
    // When false, Awake does nothing and some other code has to call Initialise before the panel
    // shows a balance.
    bool initialiseOnStart = true;
    // Read once, inside Initialise; switching it later neither adds nor removes the subscription.
    bool updateOnChange = true;
    bool useFormattedAmount = true;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Button> addButton;

    void Awake() override;
    void OnDestroy() override;
    // Once only.
    void Initialise();
    // Writes only to the label, so the next Redraw replaces the number with the real balance.
    void SetAmount(int amount, bool format);
    void Activate() { gameObject()->SetActive(true); }
    void Disable() { gameObject()->SetActive(false); }

    template <class V>
    void Fields(V& v) {
        v("currencyType", currencyType);
        v("initialiseOnStart", initialiseOnStart);
        v("updateOnChange", updateOnChange);
        v("useFormattedAmount", useFormattedAmount);
        v("text", text);
        v("icon", icon);
        v("addButton", addButton);
    }

private:
    void Redraw();

    Currency* currency = nullptr;
    bool isInitialised = false;
    // Zero means not subscribed.
    engine::EventToken changeToken = 0;
};

}  // namespace Vornay
