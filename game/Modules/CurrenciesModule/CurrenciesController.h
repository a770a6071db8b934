#pragma once
// The balance of every currency: read, changed and listened to through static calls. Changes mark
// the save as required and tell the currency's listeners. No bound is checked: a balance may go
// below zero.

#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/Modules/CurrenciesModule/CurrenciesDatabase.h"
#include "game/Modules/CurrenciesModule/Currency.h"
#include "game/Scripts/Utils/SimpleCallback.h"

namespace Vornay {

class CurrenciesController : public engine::Behaviour {
public:
    CurrenciesDatabase* currenciesDatabase = nullptr;

    // Once only; later calls do nothing.
    void Initialise();
    void OnDestroy() override;

    [[nodiscard]] static int Get(CurrencyType type);
    [[nodiscard]] static Currency* GetCurrency(CurrencyType type);
    [[nodiscard]] static bool HasAmount(CurrencyType type, int amount);
    static void Set(CurrencyType type, int amount);
    // Saturates at the int range, so a huge reward never wraps the balance around.
    static void Add(CurrencyType type, int amount);
    static void Substract(CurrencyType type, int amount);

    // Listens to every currency; the returned tokens are per currency, in database order.
    static void SubscribeGlobalCallback(const CurrencyChangeDelegate& callback);
    static void UnsubscribeGlobalCallback();
    // Runs the callback now when the controller has started, else once when it starts.
    static void InvokeOrSubcrtibe(SimpleCallback callback);

    [[nodiscard]] static std::vector<Currency>* Currencies();
    [[nodiscard]] static CurrenciesDatabase* GetCurrenciesDatabase();
    [[nodiscard]] static bool IsInitialised() { return isInitialised; }
    [[nodiscard]] static CurrenciesController* Instance() { return currenciesController.Get(); }

    // Forgets the started state (the world was reset).
    static void Reset();

    template <class V>
    void Fields(V& v) {
        v("currenciesDatabase", currenciesDatabase);
    }

private:
    static void Change(CurrencyType type, int newAmount, int difference);

    static inline engine::Ref<CurrenciesController> currenciesController;
    static inline CurrenciesDatabase* database = nullptr;
    static inline std::map<CurrencyType, int> currenciesLink;
    static inline bool isInitialised = false;
    static inline SimpleEvent onModuleInitialised;
    // Global listeners: (currency index, token).
    static inline std::vector<std::pair<int, engine::EventToken>> globalTokens;
    static const bool resetHookRegistered;
};

}  // namespace Vornay
