#pragma once
// Placeholder of the staged upgrades base.

#include <vector>

#include "engine/assets/Asset.h"
#include "game/ExtraComponents/Upgrades/UpgradeType.h"
#include "game/Modules/CurrenciesModule/CurrencyType.h"

namespace engine {
class Sprite;
}

namespace Vornay {

class BaseUpgradeStage {
public:
    int price = 0;
    Vornay::CurrencyType currencyType = Vornay::CurrencyType::Coins;
    engine::Sprite* previewSprite = nullptr;
    [[nodiscard]] int Price() const { return price; }
    [[nodiscard]] Vornay::CurrencyType CurrencyType() const { return currencyType; }
};

class BaseUpgrade : public engine::Asset {
public:
    [[nodiscard]] int UpgradeLevel() const { return 0; }
    [[nodiscard]] int UpgradesCount() const { return 0; }
    [[nodiscard]] bool IsMaxedOut() const { return true; }
    [[nodiscard]] virtual BaseUpgradeStage* CurrentStage() { return nullptr; }
    [[nodiscard]] virtual BaseUpgradeStage* NextStage() { return nullptr; }
    [[nodiscard]] virtual BaseUpgradeStage* GetStageBase(int index) { return nullptr; }
    virtual void UpgradeStage() {}
};

}  // namespace Vornay
