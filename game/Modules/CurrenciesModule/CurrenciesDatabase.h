#pragma once
// The authored list of currencies.

#include <vector>

#include "engine/assets/Asset.h"
#include "game/Modules/CurrenciesModule/Currency.h"

namespace Vornay {

class CurrenciesDatabase : public engine::Asset {
public:
    std::vector<Currency> currencies;

    template <class V>
    void Fields(V& v) {
        v("currencies", currencies);
    }
};

}  // namespace Vornay
