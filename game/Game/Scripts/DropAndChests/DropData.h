/*
 * Describes one reward as a plain value that chests split and drop factories read. The drop type
 * decides which of the other fields matter.
 */
#pragma once
// One reward entry: authored in levels, created at run time when rewards are split.

#include "game/Game/Scripts/DropAndChests/DropableItemType.h"
#include "game/Game/Scripts/WeaponSystem/WeaponType.h"
#include "game/Modules/CurrenciesModule/CurrencyType.h"

namespace Vornay {

struct DropData {
    DropableItemType dropType = DropableItemType::None;
    CurrencyType currencyType = CurrencyType::Coins;
    WeaponType cardType = WeaponType::Minigun;
    // For coins this is a value to be split among objects; for other entries a chest throws this
    // many separate objects.
    int amount = 0;

    DropData() = default;
    DropData(DropableItemType type, CurrencyType currency, WeaponType card, int count)
        : dropType(type), currencyType(currency), cardType(card), amount(count) {}
    // The card type is only a filler here, since a currency entry is not read as a card.
    static DropData Coins(int count) {
        return DropData(DropableItemType::Currency, CurrencyType::Coins, WeaponType::Minigun, count);
    }

    // Returns an independent copy, so a chest can change the amount of one coin without touching
    // its list.
    [[nodiscard]] DropData Clone() const { return *this; }
    [[nodiscard]] bool IsCoins() const {
        return dropType == DropableItemType::Currency && currencyType == CurrencyType::Coins;
    }

    template <class V>
    void Fields(V& v) {
        v("dropType", dropType);
        v("currencyType", currencyType);
        v("cardType", cardType);
        v("amount", amount);
    }
};

}  // namespace Vornay
