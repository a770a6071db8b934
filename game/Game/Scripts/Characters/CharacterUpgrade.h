#pragma once
// One upgrade step of a character: its price, its stats and whether it changes the look.

#include "game/Game/Scripts/Characters/CharacterStats.h"
#include "game/Modules/CurrenciesModule/CurrencyType.h"

namespace Vornay {

struct CharacterUpgrade {
    CurrencyType currencyType = CurrencyType::Coins;
    int price = 0;
    CharacterStats stats;
    bool changeStage = false;
    int stageIndex = -1;

    template <class V>
    void Fields(V& v) {
        v("currencyType", currencyType);
        v("price", price);
        v("stats", stats);
        v("changeStage", changeStage);
        v("stageIndex", stageIndex);
    }
};

}  // namespace Vornay
