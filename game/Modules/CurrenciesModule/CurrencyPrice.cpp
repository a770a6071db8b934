/*
 * Passes price checks and payments on to the static CurrenciesController and keeps no balance
 * itself.
 */
#include "game/Modules/CurrenciesModule/CurrencyPrice.h"

#include "game/Modules/CurrenciesModule/CurrenciesController.h"
#include "game/Modules/CurrenciesModule/CurrenciesHelper.h"

namespace Vornay {

Currency* CurrencyPrice::GetCurrency() const { return CurrenciesController::GetCurrency(currencyType); }

std::string CurrencyPrice::FormattedPrice() const { return CurrenciesHelper::Format(price); }

bool CurrencyPrice::EnoughMoneyOnBalance() const { return CurrenciesController::HasAmount(currencyType, price); }

// Does not check the balance first; call EnoughMoneyOnBalance before it where debt is not allowed.
void CurrencyPrice::SubstractFromBalance() const { CurrenciesController::Substract(currencyType, price); }

}  // namespace Vornay
