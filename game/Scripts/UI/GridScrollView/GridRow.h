#pragma once
// One live row of a scroll grid: a transparent rect hanging from the top centre of the view,
// holding up to one item per column, left to right.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Vornay {

class Pool;

class GridRow : public engine::Image {
public:
    // The row's index in the data set.
    int Id = 0;

    void Awake() override;

    // Fills the row with the items firstItemId.. of the data set; lastItemId is the item count (an
    // exclusive bound), so the last row holds only what remains.
    void Init(const engine::Vector2& childSize, float spacing, int itemsAmount, int firstItemId, Pool* itemsPool, int id,
              int lastItemId);
    // Deactivates the items and detaches them to the scene root.
    void ReturnItemsToPool();

    [[nodiscard]] const std::vector<engine::Ref<engine::GameObject>>& Items() const { return items; }

private:
    std::vector<engine::Ref<engine::GameObject>> items;
};

}  // namespace Vornay
