/*
 * Pairs a currency type with an amount, so a cost can be authored, checked, formatted and paid as
 * one value.
 */
#pragma once
// An authored price in one currency.

#include <string>

#include "game/Modules/CurrenciesModule/CurrencyType.h"

namespace Vornay {

class Currency;

class CurrencyPrice {
public:
    CurrencyType currencyType = CurrencyType::Coins;
    // The default of 0 is covered by any balance that is not negative.
    int price = 0;

    CurrencyPrice() = default;
    CurrencyPrice(CurrencyType type, int amount) : currencyType(type), price(amount) {}

    [[nodiscard]] CurrencyType GetCurrencyType() const { return currencyType; }
    [[nodiscard]] int Price() const { return price; }
    // Null when the controller has not started or does not know the type.
    [[nodiscard]] Currency* GetCurrency() const;
    [[nodiscard]] std::string FormattedPrice() const;
    [[nodiscard]] bool EnoughMoneyOnBalance() const;
    void SubstractFromBalance() const;

    template <class V>
    void Fields(V& v) {
        v("currencyType", currencyType);
        v("price", price);
    }
};

}  // namespace Vornay
