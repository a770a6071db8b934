#pragma once
// One stage of a staged upgrade: its price and preview; subclasses add their own values.

#include "engine/render/Sprite.h"
#include "game/Modules/CurrenciesModule/CurrencyType.h"

namespace Vornay {

class BaseUpgradeStage {
public:
    virtual ~BaseUpgradeStage() = default;

    int price = 0;
    CurrencyType currencyType = CurrencyType::Coins;
    engine::Sprite* previewSprite = nullptr;

    [[nodiscard]] int Price() const { return price; }
    [[nodiscard]] CurrencyType GetCurrencyType() const { return currencyType; }
    [[nodiscard]] engine::Sprite* PreviewSprite() const { return previewSprite; }

    template <class V>
    void Fields(V& v) {
        v("price", price);
        v("currencyType", currencyType);
        v("previewSprite", previewSprite);
    }
};

}  // namespace Vornay
