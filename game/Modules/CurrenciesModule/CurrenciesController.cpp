/*
 * Links each currency type to its index in the database and routes balance reads and changes
 * through that link. Initialise fills the static state; before it, or after Reset, Get yields 0
 * and changes do nothing. Set, Add and Substract all go through Change. Reset runs on the engine's
 * reset event and when the current instance is destroyed.
 */
#include "game/Modules/CurrenciesModule/CurrenciesController.h"

#include <limits>
#include <string>

#include "engine/assets/Registration.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/text/Format.h"
#include "game/Modules/SaveModule/SaveController.h"

namespace Vornay {

ENGINE_COMPONENT(CurrenciesController);

// Exists for its side effect: static initialisation hooks Reset to the engine event without
// needing a controller instance.
const bool CurrenciesController::resetHookRegistered = [] {
    engine::Engine::onReset().Add([] { CurrenciesController::Reset(); });
    return true;
}();

void CurrenciesController::Initialise() {
    if (isInitialised) return;
    currenciesController = this;
    database = currenciesDatabase;
    currenciesLink.clear();
    if (database) {
        for (Currency& currency : database->currencies) currency.Initialise();
        for (std::size_t i = 0; i < database->currencies.size(); ++i) {
            Currency& currency = database->currencies[i];
            const CurrencyType type = currency.GetCurrencyType();
            // The first entry of a type keeps the link. With Coins at indexes 0 and 1 the link
            // stays 0, and entry 1 is logged but still asks for a save under the same name.
            if (currenciesLink.contains(type)) {
                engine::Debug::LogError(
                    engine::Format("[Currency Syste]: Currency with type {0} added to database twice!", type));
            } else {
                currenciesLink[type] = static_cast<int>(i);
            }
            currency.SetSave(SaveController::GetSaveObject<Currency::Save>(
                "currency:" + std::to_string(static_cast<int>(type))));
        }
    }
    // Set before the event fires, so a callback that calls InvokeOrSubcrtibe runs at once instead
    // of joining a list about to be cleared.
    isInitialised = true;
    onModuleInitialised.Invoke();
    onModuleInitialised.Clear();
}

void CurrenciesController::OnDestroy() {
    // Another instance being destroyed must not wipe the state of the current one.
    if (currenciesController.Get() == this) Reset();
}

Currency* CurrenciesController::GetCurrency(CurrencyType type) {
    if (!database) return nullptr;
    auto it = currenciesLink.find(type);
    if (it == currenciesLink.end()) return nullptr;
    // Points into the vector, so it is valid only until the list is resized.
    return &database->currencies[static_cast<std::size_t>(it->second)];
}

int CurrenciesController::Get(CurrencyType type) {
    const Currency* currency = GetCurrency(type);
    return currency ? currency->Amount() : 0;
}

bool CurrenciesController::HasAmount(CurrencyType type, int amount) { return amount <= Get(type); }

void CurrenciesController::Change(CurrencyType type, int newAmount, int difference) {
    Currency* currency = GetCurrency(type);
    if (!currency) return;
    // Stored before the event, so listeners that read Amount() see the new balance. The difference
    // is only passed on, not applied.
    currency->SetAmount(newAmount);
    SaveController::MarkAsSaveIsRequired();
    currency->InvokeChangeEvent(difference);
}

namespace {
int Saturate(long long value) {
    // The sum is made in long long first: 2147483647 + 1 gives 2147483648, which is cut to
    // 2147483647.
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}
}  // namespace

void CurrenciesController::Set(CurrencyType type, int amount) { Change(type, amount, 0); }

void CurrenciesController::Add(CurrencyType type, int amount) {
    // Listeners get the requested amount even when the balance saturates: adding 10 to 2147483640
    // stores 2147483647 but reports 10.
    Change(type, Saturate(static_cast<long long>(Get(type)) + amount), amount);
}

void CurrenciesController::Substract(CurrencyType type, int amount) {
    // The negation is widened too, since -(-2147483648) does not fit an int.
    Change(type, Saturate(static_cast<long long>(Get(type)) - amount), Saturate(-static_cast<long long>(amount)));
}

void CurrenciesController::SubscribeGlobalCallback(const CurrencyChangeDelegate& callback) {
    if (!database) return;
    for (std::size_t i = 0; i < database->currencies.size(); ++i) {
        globalTokens.emplace_back(static_cast<int>(i), database->currencies[i].OnCurrencyChanged.Add(callback));
    }
}

// Removes the listeners of all SubscribeGlobalCallback calls, not those of one caller.
void CurrenciesController::UnsubscribeGlobalCallback() {
    if (database) {
        for (const auto& [index, token] : globalTokens) {
            if (index < static_cast<int>(database->currencies.size())) {
                database->currencies[static_cast<std::size_t>(index)].OnCurrencyChanged.Remove(token);
            }
        }
    }
    globalTokens.clear();
}

void CurrenciesController::InvokeOrSubcrtibe(SimpleCallback callback) {
    if (!callback) return;
    if (isInitialised) {
        callback();
    } else {
        onModuleInitialised.Add(std::move(callback));
    }
}

std::vector<Currency>* CurrenciesController::Currencies() { return database ? &database->currencies : nullptr; }

CurrenciesDatabase* CurrenciesController::GetCurrenciesDatabase() { return database; }

void CurrenciesController::Reset() {
    currenciesController = nullptr;
    if (database) {
        for (Currency& currency : database->currencies) {
            // Currencies belong to the database, not the controller, so old listeners and saves
            // would otherwise stay attached to them.
            currency.OnCurrencyChanged.Clear();
            currency.SetSave(nullptr);
        }
    }
    database = nullptr;
    currenciesLink.clear();
    isInitialised = false;
    onModuleInitialised.Clear();
    globalTokens.clear();
}

}  // namespace Vornay
