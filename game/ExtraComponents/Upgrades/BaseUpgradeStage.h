#pragma once
// One stage of a staged upgrade: its price and preview.

#include "engine/render/Sprite.h"
#include "game/Modules/CurrenciesModule/CurrencyType.h"

namespace Vornay {

class BaseUpgradeStage {
public:
    virtual ~BaseUpgradeStage() = default;
    [[nodiscard]] int Price() const { return price; }
    [[nodiscard]] Vornay::CurrencyType CurrencyType() const { return currencyType; }
    [[nodiscard]] engine::Sprite* PreviewSprite() const { return previewSprite; }

    template <class V>
    void Fields(V& v) {
        v("price", price);
        v("currencyType", currencyType);
        v("previewSprite", previewSprite);
    }

protected:
    int price = 0;
    Vornay::CurrencyType currencyType = Vornay::CurrencyType::Coins;
    engine::Sprite* previewSprite = nullptr;
};

}  // namespace Vornay
