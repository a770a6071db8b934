#pragma once
// Placeholder of one drop entry: what an enemy leaves behind.

#include "engine/core/Enum.h"
#include "game/Game/Scripts/WeaponSystem/WeaponType.h"
#include "game/Modules/CurrenciesModule/CurrencyType.h"

namespace Vornay {

ENGINE_ENUM(DropableItemType, None = -1, Currency = 0, WeaponCard = 1, Heal = 2)
ENGINE_ENUM(DropFallingStyle, Default = 0, Coin = 1)

class DropData {
public:
    DropableItemType dropType = DropableItemType::None;
    CurrencyType currencyType = CurrencyType::Coins;
    WeaponType cardType = WeaponType::Minigun;
    int amount = 0;

    [[nodiscard]] DropData Clone() const { return *this; }
};

}  // namespace Vornay
