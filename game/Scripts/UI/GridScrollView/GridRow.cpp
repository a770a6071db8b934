/*
 * Lays out one row of pooled items. Awake makes the row an invisible rect that takes no pointer
 * hits, Init sizes and fills it, and ReturnItemsToPool gives the items up. A row that is reused
 * needs ReturnItemsToPool before Init, because Init merely forgets the old items and would leave
 * them active under the row.
 */
#include "game/Scripts/UI/GridScrollView/GridRow.h"

#include "engine/assets/Registration.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "game/Modules/PoolManager/Pool.h"
#include "game/Scripts/UI/GridScrollView/GridItem.h"

namespace Vornay {

ENGINE_COMPONENT(GridRow);

void GridRow::Awake() {
    Image::Awake();
    SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    if (auto* rect = rectTransform()) {
        rect->SetPivot({0.5f, 1.0f});
        rect->SetAnchorMin({0.5f, 1.0f});
        rect->SetAnchorMax({0.5f, 1.0f});
    }
    SetRaycastTarget(false);
    SetMaskable(true);
}

void GridRow::Init(const engine::Vector2& childSize, float spacing, int itemsAmount, int firstItemId, Pool* itemsPool,
                   int id, int lastItemId) {
    Id = id;
    // Gaps lie only between items: four items 200 wide with spacing 20 give 800 + 60 = 860.
    const float width = childSize.x * static_cast<float>(itemsAmount) + spacing * static_cast<float>(itemsAmount - 1);
    engine::RectTransform* rowRect = rectTransform();
    rowRect->SetSizeDelta({width, childSize.y});
    items.clear();
    if (!itemsPool) return;

    // Here itemsAmount is the column count and lastItemId the total. With 4 columns and 10 items,
    // row 2 starts at 8 and stops after item 9.
    for (int i = 0; i < itemsAmount && id * itemsAmount + i < lastItemId; ++i) {
        engine::GameObject* object = itemsPool->GetPooledObject(true);
        auto* item = object ? object->GetComponent<GridItem>() : nullptr;
        engine::RectTransform* r = item ? item->GetRectTransform() : nullptr;
        if (!r) continue;
        r->SetParent(rowRect, false);
        r->SetLocalScale(engine::Vector3::one);
        r->SetLocalRotation(engine::Quaternion::identity);
        r->SetPivot({0.0f, 1.0f});
        r->SetAnchorMin({0.5f, 1.0f});
        r->SetAnchorMax({0.5f, 1.0f});
        r->SetSizeDelta(childSize);
        // The item's left edge is placed from the row's centre. At width 860 the four edges fall
        // at -430, -210, 10 and 230.
        r->SetAnchoredPosition3D(
            {static_cast<float>(i) * (childSize.x + spacing) - width * 0.5f, 0.0f, 0.0f});
        item->InitGridItem(firstItemId + i);
        items.emplace_back(object);
    }
}

void GridRow::ReturnItemsToPool() {
    for (const auto& ref : items) {
        if (engine::GameObject* object = ref.Get()) {
            object->SetActive(false);
            object->transform()->SetParent(nullptr, true);
        }
    }
}

}  // namespace Vornay
