#pragma once
// Placeholder of an authored price.

#include <string>

#include "game/Modules/CurrenciesModule/CurrenciesController.h"
#include "game/Modules/CurrenciesModule/CurrenciesHelper.h"

namespace Vornay {

class CurrencyPrice {
public:
    Vornay::CurrencyType currencyType = Vornay::CurrencyType::Coins;
    int price = 0;
    [[nodiscard]] Vornay::CurrencyType CurrencyType() const { return currencyType; }
    [[nodiscard]] int Price() const { return price; }
    [[nodiscard]] Vornay::Currency* Currency() const { return CurrenciesController::GetCurrency(currencyType); }
    [[nodiscard]] std::string FormattedPrice() const { return CurrenciesHelper::Format(price); }
    [[nodiscard]] bool EnoughMoneyOnBalance() const { return CurrenciesController::HasAmount(currencyType, price); }
    void SubstractFromBalance() const { CurrenciesController::Substract(currencyType, price); }
};

}  // namespace Vornay
