#pragma once
// A vertical, drag-scrolled grid of equally sized items that keeps only the rows that fit in its
// rect plus one alive: a row leaving at one end is refilled with the next row's items and moved
// to the other end. After a release the drag speed decays frame by frame; past either end a
// rubber band damps the drag and springs the content back.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/Scripts/UI/GridScrollView/GridRow.h"

namespace Vornay {

class Pool;

class VerticalGridScrollView : public engine::Image,
                               public engine::IPointerDownHandler,
                               public engine::IPointerUpHandler,
                               public engine::IDragHandler {
public:
    static constexpr const char* GRID_ROW_POOL_NAME = "grid_row";

    engine::Vector2 childSize{200.0f, 200.0f};
    // x: gap between the items of a row; y: gap between rows.
    engine::Vector2 spacings{20.0f, 20.0f};
    int columnsAmount = 4;
    // The item template; it must carry a GridItem component.
    engine::Ref<engine::GameObject> gridItem;
    int initialItemsAmount = 20;
    // How far the content can be pulled past an end.
    float rubberLength = 200.0f;
    float rubberPower = 50.0f;
    // Blend factor of the speed towards a new value.
    float inertion = 0.2f;

    // Makes the shared row pool on first use and the item pool when a template is authored.
    // Throws GridScrollViewException for a template without a grid item or a taken pool name.
    void Awake() override;
    void Update() override;

    // Throws when the object is no grid item or the template was already set.
    void SetGridItem(engine::GameObject* gridItem);
    [[nodiscard]] engine::GameObject* GridItem() const { return gridItem.Get(); }

    // Rebuilds the live rows so that the row holding firstItem is at the top where it can be.
    void InitGrid(int itemsAmount, int firstItem);
    // Hands every live row and its items back.
    void Clear();
    // Moves the content up by deltaY (down when negative), damped past the ends.
    void Move(float deltaY);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

    [[nodiscard]] const engine::Vector2& ChildSize() const { return childSize; }
    [[nodiscard]] const engine::Vector2& Spacings() const { return spacings; }
    [[nodiscard]] const std::string& GridItemPoolName() const { return gridItemPoolName; }
    [[nodiscard]] const std::vector<engine::Ref<GridRow>>& Rows() const { return rows; }
    [[nodiscard]] int RowsAmount() const { return rowsAmount; }
    [[nodiscard]] int VisibleRowsAmount() const { return visibleRowsAmount; }
    [[nodiscard]] float GridViewHeight() const { return gridViewHeight; }
    [[nodiscard]] float LastDragDelta() const { return lastDragDelta; }
    [[nodiscard]] bool IsDragging() const { return isDragging; }

    template <class V>
    void Fields(V& v) {
        Image::Fields(v);
        v("childSize", childSize);
        v("spacings", spacings);
        v("columnsAmount", columnsAmount);
        v("gridItem", gridItem);
        v("initialItemsAmount", initialItemsAmount);
        v("rubberLength", rubberLength);
        v("rubberPower", rubberPower);
        v("inertion", inertion);
    }

private:
    static Pool* GridRowPool();
    [[nodiscard]] Pool* ItemsPool() const;
    void CreateItemsPool(engine::GameObject* templateObject);
    void FillRow(GridRow* row, int rowId);
    // How far the stopped content still stands past an end (signed as a move); 0 at rest.
    [[nodiscard]] float GapToRest(GridRow* first, GridRow* last) const;

    std::string gridItemPoolName;
    Pool* itemsPool = nullptr;
    int rowsAmount = 0;
    int itemsAmount = 0;
    int visibleRowsAmount = 0;
    float gridViewHeight = 0.0f;
    float childHeight = 0.0f;
    bool isDragging = false;
    float lastDragDelta = 0.0f;
    std::vector<engine::Ref<GridRow>> rows;
};

}  // namespace Vornay
