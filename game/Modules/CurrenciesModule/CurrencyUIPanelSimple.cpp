/*
 * Shows one currency's icon and balance in a label. Awake passes Initialise to the currencies
 * controller, which runs it through a callback; Initialise looks up the currency, draws it once
 * and, if asked, subscribes to its change event. Each change then runs Redraw, which reads the
 * balance afresh and ends in SetAmount. The token from the subscription is what OnDestroy hands
 * back.
 */
#include "game/Modules/CurrenciesModule/CurrencyUIPanelSimple.h"

#include "engine/assets/Registration.h"
#include "engine/text/NumberFormat.h"
#include "game/Modules/CurrenciesModule/CurrenciesController.h"
#include "game/Modules/CurrenciesModule/CurrenciesHelper.h"

namespace Vornay {

ENGINE_COMPONENT(CurrencyUIPanelSimple);

void CurrencyUIPanelSimple::Awake() {
    if (!initialiseOnStart) return;
    // The callback holds a Ref and not a bare pointer, so a panel destroyed before it runs is
    // skipped.
    CurrenciesController::InvokeOrSubcrtibe([self = engine::Ref<CurrencyUIPanelSimple>(this)] {
        if (CurrencyUIPanelSimple* panel = self.Get()) panel->Initialise();
    });
}

void CurrencyUIPanelSimple::OnDestroy() {
    if (currency && changeToken) currency->OnCurrencyChanged.Remove(changeToken);
    changeToken = 0;
}

void CurrencyUIPanelSimple::Initialise() {
    if (isInitialised) return;
    isInitialised = true;
    currency = CurrenciesController::GetCurrency(currencyType);
    if (!currency) return;
    if (engine::Image* image = icon.Get()) image->SetSprite(currency->Icon());
    Redraw();
    if (updateOnChange) {
        changeToken = currency->OnCurrencyChanged.Add([self = engine::Ref<CurrencyUIPanelSimple>(this)](Currency&, int) {
            if (CurrencyUIPanelSimple* panel = self.Get()) panel->Redraw();
        });
    }
}

void CurrencyUIPanelSimple::Redraw() {
    if (currency) SetAmount(currency->Amount(), useFormattedAmount);
}

void CurrencyUIPanelSimple::SetAmount(int amount, bool format) {
    if (engine::Text* label = text.Get()) label->SetText(format ? CurrenciesHelper::Format(amount) : engine::ToString(amount));
}

}  // namespace Vornay
