#pragma once
// One entry of a drop list.

#include "game/Game/Scripts/DropAndChests/DropableItemType.h"
#include "game/Modules/CurrenciesModule/CurrencyType.h"

namespace Vornay {

struct DropData {
    DropableItemType dropType = DropableItemType::None;
    CurrencyType currencyType = CurrencyType::Coins;
    int amount = 0;
};

}  // namespace Vornay
