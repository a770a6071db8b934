#pragma once
// The wallet (declared here until the currencies module lands).

#include "game/Modules/CurrenciesModule/CurrencyType.h"

namespace Vornay {

class CurrenciesController {
public:
    static void Add(CurrencyType type, int amount) {}
};

}  // namespace Vornay
