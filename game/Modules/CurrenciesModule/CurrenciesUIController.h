/*
 * Declares the bar and the authored pairing of a type with a fixed panel. Initialise must come
 * first, as it supplies the currency list and creates the pool that the other calls draw on.
 */
#pragma once
// The top bar of currencies: fixed panels, plus a pooled panel per currency that is shown while it
// changes (or always, for currencies shown always).

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/Modules/CurrenciesModule/CurrencyUI.h"
#include "game/Modules/PoolManager/PoolGeneric.h"

namespace Vornay {

struct StaticCurrencyUI {
    CurrencyType currencyType = CurrencyType::Coins;
    engine::Ref<CurrencyUI> currencyPanel;

    template <class V>
    void Fields(V& v) {
        // These keys start with a capital, unlike the members, so stored data has to match that
        // spelling.
        v("CurrencyType", currencyType);
        v("CurrencyPanel", currencyPanel);
    }
};

class CurrenciesUIController : public engine::Behaviour {
public:
    static constexpr float DISALBE_PANEL_IN_SECONDS = 10.0f;
    static constexpr const char* PANEL_POOL_NAME = "Currency Panel";

    std::vector<StaticCurrencyUI> staticPanels;
    // Template for the pool; if unset, no pool is built and only the fixed panels can show.
    engine::Ref<engine::GameObject> panelObject;
    // Optional: without it the pooled panels go under this object's own transform.
    engine::Ref<engine::Transform> parentTrasnform;

    void Initialise(std::vector<Currency>* currencies);
    void OnDestroy() override;
    void RedrawCurrency(Currency& currency, int difference);
    CurrencyUI* ActivateCurrency(CurrencyType type, bool doNotHide);
    void ActivateAllExistingCurrencies();
    void DisableCurrency(CurrencyType type);
    [[nodiscard]] CurrencyUI* GetCurrencyUI(CurrencyType type);

    template <class V>
    void Fields(V& v) {
        v("staticPanels", staticPanels);
        v("panelObject", panelObject);
        v("parentTrasnform", parentTrasnform);
    }

private:
    // Borrowed, not owned: the list has to outlive the bar.
    std::vector<Currency>* currencies = nullptr;
    std::shared_ptr<Pool> panelPool;
    std::map<CurrencyType, engine::Ref<CurrencyUI>> activePanelsUI;
    // Holds pointers into that list, so resizing it while subscribed would leave them dangling for
    // OnDestroy.
    std::vector<std::pair<Currency*, engine::EventToken>> tokens;
};

}  // namespace Vornay
