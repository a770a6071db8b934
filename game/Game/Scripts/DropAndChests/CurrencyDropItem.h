#pragma once
// The drop factory of currencies: objects come from the pool of the entry's currency.

#include <vector>

#include "game/Game/Scripts/DropAndChests/IDropItem.h"
#include "game/Modules/CurrenciesModule/Currency.h"

namespace Vornay {

class CurrencyDropItem : public IDropItem {
public:
    explicit CurrencyDropItem(std::vector<Currency>* currencies) : availableCurrencies(currencies) {}

    [[nodiscard]] DropableItemType DropItemType() const override { return DropableItemType::Currency; }
    void Initialise() override {}
    void Unload() override {}
    engine::GameObject* GetDropObject(const DropData& dropData) override;

private:
    std::vector<Currency>* availableCurrencies = nullptr;
};

}  // namespace Vornay
