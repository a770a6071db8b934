/*
 * Shows currencies in fixed panels and in pooled ones. Initialise builds the pool, opens the
 * starting panels and subscribes to each currency; a change then reaches RedrawCurrency, which
 * redraws the active panel or activates one. activePanelsUI maps a type to its pooled panel, and
 * the panel's hide timer calls DisableCurrency to take it out of the map. OnDestroy removes the
 * subscriptions.
 */
#include "game/Modules/CurrenciesModule/CurrenciesUIController.h"

#include "engine/assets/Registration.h"

namespace Vornay {

ENGINE_COMPONENT(CurrenciesUIController);

namespace {
// Returns the first match, or null without a list or a match.
Currency* Find(std::vector<Currency>* currencies, CurrencyType type) {
    if (!currencies) return nullptr;
    for (Currency& currency : *currencies) {
        if (currency.GetCurrencyType() == type) return &currency;
    }
    return nullptr;
}
}  // namespace

void CurrenciesUIController::Initialise(std::vector<Currency>* list) {
    currencies = list;
    for (StaticCurrencyUI& panel : staticPanels) {
        if (CurrencyUI* ui = panel.currencyPanel.Get()) {
            ui->Initialise(Find(currencies, panel.currencyType));
            ui->ShowImmediately();
        }
    }
    if (panelObject) {
        panelPool = std::make_shared<Pool>(PoolSettings(PANEL_POOL_NAME, panelObject.Get(), 1, true,
                                                        parentTrasnform ? parentTrasnform.Get() : transform()));
        panelPool->Initialize();
    }
    if (!currencies) return;
    for (Currency& currency : *currencies) {
        // Passing true starts no hide timer, so a currency already held stays visible at least
        // until its first change.
        if (currency.DisplayAlways() || currency.Amount() > 0) ActivateCurrency(currency.GetCurrencyType(), true);
        engine::Ref<CurrenciesUIController> self(this);
        tokens.emplace_back(&currency, currency.OnCurrencyChanged.Add([self](Currency& changed, int difference) {
            // The Ref is checked on each call, so a change reported after the bar is gone does
            // nothing.
            if (CurrenciesUIController* bar = self.Get()) bar->RedrawCurrency(changed, difference);
        }));
    }
}

void CurrenciesUIController::OnDestroy() {
    for (auto& [currency, token] : tokens) currency->OnCurrencyChanged.Remove(token);
    tokens.clear();
}

void CurrenciesUIController::RedrawCurrency(Currency& currency, int difference) {
    CurrencyUI* panel = nullptr;
    auto it = activePanelsUI.find(currency.GetCurrencyType());
    if (it != activePanelsUI.end() && it->second) {
        panel = it->second.Get();
        panel->Redraw();
    } else {
        panel = ActivateCurrency(currency.GetCurrencyType(), currency.DisplayAlways());
    }
    // Currencies shown always get no timer. For the others each change starts the ten seconds
    // anew, so the panel hides only after a quiet spell.
    if (!panel || currency.DisplayAlways()) return;
    const CurrencyType type = currency.GetCurrencyType();
    engine::Ref<CurrenciesUIController> self(this);
    panel->DisableAfter(DISALBE_PANEL_IN_SECONDS, [self, type] {
        if (CurrenciesUIController* bar = self.Get()) bar->DisableCurrency(type);
    });
}

// Returns the active panel of the type if there is one and leaves its timer alone, so doNotHide
// matters only for a panel newly taken from the pool. Returns null without a pool or a CurrencyUI
// on the pooled object.
CurrencyUI* CurrenciesUIController::ActivateCurrency(CurrencyType type, bool doNotHide) {
    auto it = activePanelsUI.find(type);
    if (it != activePanelsUI.end() && it->second) {
        it->second->ShowImmediately();
        return it->second.Get();
    }
    if (!panelPool) return nullptr;
    engine::GameObject* object = panelPool->GetPooledObject(true);
    CurrencyUI* panel = object ? object->GetComponent<CurrencyUI>() : nullptr;
    if (!panel) return nullptr;
    // Places the panel after its siblings, so a reused object does not keep its old position in
    // the row.
    object->transform()->SetAsLastSibling();
    panel->Initialise(Find(currencies, type));
    panel->Show();
    activePanelsUI[type] = panel;
    if (!doNotHide) {
        engine::Ref<CurrenciesUIController> self(this);
        panel->DisableAfter(DISALBE_PANEL_IN_SECONDS, [self, type] {
            if (CurrenciesUIController* bar = self.Get()) bar->DisableCurrency(type);
        });
    }
    return panel;
}

void CurrenciesUIController::ActivateAllExistingCurrencies() {
    if (!currencies) return;
    for (Currency& currency : *currencies) ActivateCurrency(currency.GetCurrencyType(), true);
}

// Only forgets the panel, which has already begun to hide itself when its timer calls this. The
// next change then takes a panel from the pool.
void CurrenciesUIController::DisableCurrency(CurrencyType type) { activePanelsUI.erase(type); }

CurrencyUI* CurrenciesUIController::GetCurrencyUI(CurrencyType type) {
    auto it = activePanelsUI.find(type);
    if (it != activePanelsUI.end() && it->second) return it->second.Get();
    // A panel opened by this lookup gets the hide timer, and the result can still be null.
    return ActivateCurrency(type, false);
}

}  // namespace Vornay
