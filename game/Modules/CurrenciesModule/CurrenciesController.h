#pragma once
// Placeholder of the currencies: no balance, nothing changes.

#include <vector>

#include "engine/core/Behaviour.h"
#include "game/Modules/CurrenciesModule/Currency.h"

namespace Vornay {

class CurrenciesController : public engine::Behaviour {
public:
    [[nodiscard]] static int Get(CurrencyType type) { return 0; }
    [[nodiscard]] static Currency* GetCurrency(CurrencyType type) { return nullptr; }
    [[nodiscard]] static bool HasAmount(CurrencyType type, int amount) { return amount <= 0; }
    static void Add(CurrencyType type, int amount) {}
    static void Substract(CurrencyType type, int amount) {}
    [[nodiscard]] static std::vector<Currency*> Currencies() { return {}; }
};

}  // namespace Vornay
