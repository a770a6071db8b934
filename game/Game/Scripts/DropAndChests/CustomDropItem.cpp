/*
 * Supplies drop objects from pools. CustomDropItem builds its own pool from a template, while
 * CurrencyDropItem borrows the pool of the matching currency.
 */
#include "game/Game/Scripts/DropAndChests/CustomDropItem.h"

#include "engine/core/Enum.h"
#include "game/Game/Scripts/DropAndChests/CurrencyDropItem.h"

namespace Vornay {

void CustomDropItem::Initialise() {
    pool = std::make_shared<Pool>(PoolSettings(engine::EnumToString(dropableItemType), templateObject.Get(), 1, true));
    pool->Initialize();
}

// Takes the objects back but keeps the pool, so GetDropObject still works afterwards.
void CustomDropItem::Unload() {
    if (pool) pool->ReturnToPoolEverything();
}

// The entry is ignored because one factory serves one template. Null before Initialise.
engine::GameObject* CustomDropItem::GetDropObject(const DropData& dropData) {
    return pool ? pool->GetPooledObject(true) : nullptr;
}

engine::GameObject* CurrencyDropItem::GetDropObject(const DropData& dropData) {
    if (!availableCurrencies) return nullptr;
    for (Currency& currency : *availableCurrencies) {
        if (currency.GetCurrencyType() == dropData.currencyType && currency.GetPool()) {
            return currency.GetPool()->GetPooledObject(true);
        }
    }
    // Reached when no currency of that type has a pool; Drop::DropItem then throws nothing.
    return nullptr;
}

}  // namespace Vornay
