#pragma once
// Placeholder of one currency.

#include "engine/core/Event.h"
#include "game/Modules/CurrenciesModule/CurrencyType.h"

namespace engine {
class Sprite;
}

namespace Vornay {

class Currency {
public:
    using CurrencyChangeDelegate = engine::Event<Currency*, int>;
    CurrencyChangeDelegate OnCurrencyChanged;
    [[nodiscard]] Vornay::CurrencyType CurrencyType() const { return Vornay::CurrencyType::Coins; }
    [[nodiscard]] engine::Sprite* Icon() const { return nullptr; }
};

}  // namespace Vornay
