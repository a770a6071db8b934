/*
 * Scrolls a long grid with a small set of pooled rows. The template arrives through Awake or
 * SetGridItem, InitGrid then computes the row counts and places the live rows, and both OnDrag and
 * Update scroll through Move, which shifts the rows and refills one that has left the view. The
 * rows vector is kept in top-to-bottom order, so its front and back show whether the start or end
 * of the data is live. Row positions are zero at the view's top and negative below it.
 */
#include "game/Scripts/UI/GridScrollView/VerticalGridScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Registration.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/Modules/PoolManager/PoolManager.h"
#include "game/Modules/Tween/Easing/Ease.h"
#include "game/Scripts/UI/GridScrollView/GridItem.h"
#include "game/Scripts/UI/GridScrollView/GridScrollViewException.h"

namespace Vornay {

ENGINE_COMPONENT(VerticalGridScrollView);

namespace {

// Spring-back constants: the band's slack and the smallest force worth moving for.
constexpr float kSpringSlack = 20.0f;
constexpr float kMinimumForce = 5.0f;
constexpr float kMinimumSpeed = 5.0f;
// Applied once per Update, whatever the frame's length: a speed of 40 becomes 36, then 32.4.
constexpr float kSpeedDecay = 0.9f;

float Lerp(float a, float b, float k) { return a + (b - a) * k; }

// GridRow anchors and pivots rows at the top, so this is the row's top edge measured from the
// view's top.
float RowY(const GridRow* row) { return row->rectTransform()->anchoredPosition().y; }

void SetRowY(GridRow* row, float y) { row->rectTransform()->SetAnchoredPosition3D({0.0f, y, 0.0f}); }

}  // namespace

Pool* VerticalGridScrollView::GridRowPool() {
    return PoolManager::PoolExists(GRID_ROW_POOL_NAME) ? PoolManager::GetPoolByName(GRID_ROW_POOL_NAME) : nullptr;
}

// The stored pointer is used only while the manager still lists that very pool under this name; a
// pool removed or replaced there yields null instead of a stale pointer.
Pool* VerticalGridScrollView::ItemsPool() const {
    if (!itemsPool || !PoolManager::PoolExists(gridItemPoolName)) return nullptr;
    return PoolManager::GetPoolByName(gridItemPoolName) == itemsPool ? itemsPool : nullptr;
}

void VerticalGridScrollView::Awake() {
    Image::Awake();
    SetColor(engine::Color::white);
    SetIsMaskingGraphic(true);

    if (!GridRowPool()) {
        engine::GameObject* rowTemplate = engine::GameObject::CreateWith<engine::RectTransform>("Grid Row", nullptr);
        rowTemplate->AddComponent<GridRow>();
        rowTemplate->SetHiddenFromListings(true);
        rowTemplate->SetActive(false);
        PoolManager::AddPool(PoolSettings(GRID_ROW_POOL_NAME, rowTemplate, 10, true));
    }

    // The instance id gives each view its own item pool, while the row pool is shared. The name is
    // set even without a template because SetGridItem needs it later, so Awake has to run before
    // SetGridItem.
    gridItemPoolName = engine::Format("grid_item_{0}", gameObject()->GetInstanceID());
    if (engine::GameObject* templateObject = gridItem.Get()) {
        if (!templateObject->GetComponent<Vornay::GridItem>()) {
            throw GridScrollViewException("Object does not implement 'GridItem' interface");
        }
        if (PoolManager::PoolExists(gridItemPoolName) || itemsPool) {
            throw GridScrollViewException("Pool '" + gridItemPoolName + "' already exists");
        }
        CreateItemsPool(templateObject);
    }
}

void VerticalGridScrollView::SetGridItem(engine::GameObject* templateObject) {
    if (!templateObject || !templateObject->GetComponent<Vornay::GridItem>()) {
        throw GridScrollViewException("Object does not implement 'GridItem' interface");
    }
    if (itemsPool) throw GridScrollViewException("Cannot change Griditem object after it has been initialized");
    CreateItemsPool(templateObject);
    gridItem = templateObject;
}

void VerticalGridScrollView::CreateItemsPool(engine::GameObject* templateObject) {
    itemsPool = PoolManager::AddPool(PoolSettings(gridItemPoolName, templateObject, initialItemsAmount, true));
}

// The checks come before any state changes, so a throw leaves the current grid as it was. The row
// height check also protects the division by childHeight below.
void VerticalGridScrollView::InitGrid(int itemsAmount_, int firstItem) {
    Pool* items = ItemsPool();
    if (!items) throw GridScrollViewException("Pool '" + gridItemPoolName + "' does not exists");
    if (!GridRowPool()) throw GridScrollViewException("Pool '" + std::string(GRID_ROW_POOL_NAME) + "' does not exists");
    if (columnsAmount <= 0) throw GridScrollViewException("Columns amount must be greater than 0");
    if (childSize.y + spacings.y <= 0.0f) {
        throw GridScrollViewException("Row height (child height plus vertical spacing) must be greater than 0");
    }

    itemsAmount = itemsAmount_;
    Clear();
    rows.clear();

    // Integer division rounded up: 10 items in 4 columns give 13 / 4 = 3 rows.
    rowsAmount = itemsAmount > 0 ? (itemsAmount + columnsAmount - 1) / columnsAmount : 0;
    childHeight = childSize.y + spacings.y;

    // The order matters for an empty grid: with no items the index first becomes -1 and is then
    // raised to 0.
    if (firstItem >= itemsAmount) firstItem = itemsAmount - 1;
    if (firstItem < 0) firstItem = 0;
    int firstRow = firstItem / columnsAmount;

    const float viewHeight = rectTransform()->rect().height;
    // The extra row covers the view while the top row is partly scrolled out. A view of 1000 with
    // rows of 220 gives ceil(4.55) + 1 = 6.
    visibleRowsAmount = static_cast<int>(std::ceil(viewHeight / childHeight)) + 1;
    gridViewHeight = viewHeight;

    // Near the end the start is moved back so that the live rows are all real ones: with 20 rows
    // and 6 live, a request for row 17 starts at row 14.
    if (firstRow + visibleRowsAmount > rowsAmount) firstRow = rowsAmount - visibleRowsAmount;
    // When the rows are fewer than the view could hold, all of them are live and gridViewHeight
    // shrinks to their total height. The end limits are derived from it, so short content rests at
    // the top instead of being drawn to the view's bottom.
    if (rowsAmount < visibleRowsAmount) {
        visibleRowsAmount = rowsAmount;
        gridViewHeight = childHeight * static_cast<float>(rowsAmount);
        firstRow = 0;
    } else {
        firstRow = std::max(firstRow, 0);
    }

    Pool* rowPool = GridRowPool();
    for (int i = 0; i < visibleRowsAmount; ++i) {
        engine::GameObject* object = rowPool->GetPooledObject(true);
        auto* row = object ? object->GetComponent<GridRow>() : nullptr;
        if (!row) continue;
        engine::Transform* t = row->transform();
        t->SetParent(transform(), false);
        t->SetLocalScale(engine::Vector3::one);
        t->SetLocalRotation(engine::Quaternion::identity);
        FillRow(row, firstRow + i);
        SetRowY(row, -childHeight * static_cast<float>(i));
        rows.emplace_back(row);
    }
}

// Item ids follow from the row: with 4 columns, row 3 starts at item 12.
void VerticalGridScrollView::FillRow(GridRow* row, int rowId) {
    row->Init(childSize, spacings.x, columnsAmount, columnsAmount * rowId, ItemsPool(), rowId, itemsAmount);
}

void VerticalGridScrollView::Clear() {
    for (const auto& ref : rows) {
        GridRow* row = ref.Get();
        if (!row) continue;
        // The items leave before the row does; otherwise the next user of this pooled row would
        // take it with the old items still parented to it.
        row->ReturnItemsToPool();
        row->transform()->SetParent(nullptr, true);
        row->gameObject()->SetActive(false);
    }
    rows.clear();
}

void VerticalGridScrollView::Move(float d) {
    // Dropping empty refs first makes front and back valid for the rest of the method.
    std::erase_if(rows, [](const engine::Ref<GridRow>& r) { return !r; });
    if (rows.empty()) return;
    GridRow* first = rows.front().Get();
    GridRow* last = rows.back().Get();
    const float firstY = RowY(first);
    const float lastY = RowY(last);

    // Pulling down past the start. The further the first row already hangs below the top, the less
    // of the move counts: with a rubber length of 200 and the row at -100, t is 0.5 and about 71%
    // of d remains. The clamp then keeps the row from passing -200.
    if (first->Id == 0 && d < 0.0f && firstY + d < 0.0f) {
        const float t = rubberLength == 0.0f ? 0.0f : engine::Mathf::Clamp01((rubberLength + firstY) / rubberLength);
        d *= Ease::Interpolate(t, Ease::Type::SineOut);
        if (d < -firstY - rubberLength) d = -firstY - rubberLength;
    }
    if (last->Id == rowsAmount - 1 && d > 0.0f) {
        // This limit includes the spacing under the last row: rows of 220 in a view of 1000 give
        // -780, while Update springs back to -800, where the item itself touches the bottom.
        // Damping therefore starts one spacing later than the pull back.
        const float reference = childHeight - gridViewHeight;
        if (lastY + d > reference) {
            const float t = rubberLength == 0.0f
                                ? 0.0f
                                : engine::Mathf::Clamp01((reference + rubberLength - lastY) / rubberLength);
            d *= Ease::Interpolate(t, Ease::Type::SineOut);
            if (lastY + d > reference + rubberLength) d = reference + rubberLength - lastY;
        }
    }

    for (const auto& ref : rows) SetRowY(ref.Get(), RowY(ref.Get()) + d);

    // The top row is recycled once its items' lower edge has passed the view's top, unless the
    // last data row is already live. The new position is taken from the last row after the shift,
    // which keeps the spacing exact. One call recycles at most one row.
    if (d > 0.0f && RowY(first) - childSize.y > 0.0f && last->Id != rowsAmount - 1) {
        // The top row left above the view: it becomes the row after the last.
        rows.erase(rows.begin());
        first->ReturnItemsToPool();
        FillRow(first, last->Id + 1);
        SetRowY(first, RowY(last) - childHeight);
        rows.emplace_back(first);
    } else if (d < 0.0f && RowY(last) < -rectTransform()->rect().height && first->Id != 0) {
        // The bottom row left below the view: it becomes the row before the first.
        rows.pop_back();
        last->ReturnItemsToPool();
        FillRow(last, first->Id - 1);
        SetRowY(last, RowY(first) + childHeight);
        rows.insert(rows.begin(), engine::Ref<GridRow>(last));
    }
}

void VerticalGridScrollView::Update() {
    // While the pointer is down only OnDrag moves the content; glide and springs wait for the
    // release.
    if (isDragging || rows.empty()) return;
    GridRow* first = rows.front().Get();
    GridRow* last = rows.back().Get();
    if (!first || !last) return;
    const float k = engine::Mathf::Clamp01(inertion);

    // Small speeds are cut to zero so that the glide ends: 6 becomes 5.4, then 4.86, then 0.
    lastDragDelta = std::fabs(lastDragDelta) > kMinimumSpeed ? lastDragDelta * kSpeedDecay : 0.0f;

    if (first->Id == 0) {
        const float y = RowY(first);
        if (y < 0.0f) {
            // The pull grows with the overshoot. At y = -200 with the default rubber length, t is
            // 220 / 220 = 1 and the force is the full 50; with an inertion of 0.2 a resting speed
            // becomes 10. The equality test avoids a division by zero.
            const float t = rubberLength == -kSpringSlack
                                ? 0.0f
                                : engine::Mathf::Clamp01((kSpringSlack - y) / (rubberLength + kSpringSlack));
            float force = rubberPower * Ease::Interpolate(t, Ease::Type::SineIn);
            if (force < kMinimumForce) force = 0.0f;
            lastDragDelta = Lerp(lastDragDelta, force, k);
        }
    }
    if (last->Id == rowsAmount - 1) {
        // The mirrored case at the end: the last row's items should touch the view's bottom, and a
        // row above that point gets a negative force, which moves the content down.
        const float reference = childSize.y - gridViewHeight;
        const float y = RowY(last);
        if (y > reference) {
            const float t = rubberLength == -kSpringSlack
                                ? 0.0f
                                : engine::Mathf::Clamp01((y - reference + kSpringSlack) / (rubberLength + kSpringSlack));
            float force = -rubberPower * Ease::Interpolate(t, Ease::Type::SineIn);
            if (force > -kMinimumForce) force = 0.0f;
            lastDragDelta = Lerp(lastDragDelta, force, k);
        }
    }

    if (lastDragDelta != 0.0f) {
        Move(lastDragDelta);
    } else if (const float gap = GapToRest(first, last); gap != 0.0f) {
        // The springs' pull fades under the minimum force short of the end (some 43 units with the
        // defaults); once the content has stopped there, it is set on its end.
        Move(gap);
    }
}

float VerticalGridScrollView::GapToRest(GridRow* first, GridRow* last) const {
    const float firstY = RowY(first);
    if (first->Id == 0 && firstY < 0.0f) return -firstY;
    if (last->Id != rowsAmount - 1) return 0.0f;
    // The last row's bottom on the view's bottom, unless that would pull the first row below the top.
    float gap = RowY(last) - (childSize.y - gridViewHeight);
    // Three rows of 220 with items 200 high show why: the last row at -440 is 20 above its limit
    // of -460, but the first row is at 0, so the gap becomes 0 and nothing moves.
    if (first->Id == 0) gap = std::min(gap, firstY);
    return gap > 0.0f ? -gap : 0.0f;
}

void VerticalGridScrollView::OnPointerDown(engine::PointerEventData&) { isDragging = true; }

void VerticalGridScrollView::OnPointerUp(engine::PointerEventData&) { isDragging = false; }

void VerticalGridScrollView::OnDrag(engine::PointerEventData& eventData) {
    // Nothing to scroll before InitGrid or after Clear.
    if (rows.empty()) return;
    // The pointer moves in screen pixels; the rows move in canvas units.
    const engine::Canvas* c = canvas();
    // At a scale factor of 2, a drag of 30 pixels moves the rows by 15 units. Without a canvas or
    // a positive factor, pixels count as units.
    const float scale = c && c->scaleFactor() > 0.0f ? c->scaleFactor() : 1.0f;
    const float d = eventData.delta.y / scale;
    // The speed kept for the glide is a smoothed one, taken from the raw drag before Move damps
    // it: with an inertion of 0.2, a first drag of 15 gives 3.
    lastDragDelta = Lerp(lastDragDelta, d, engine::Mathf::Clamp01(inertion));
    Move(d);
}

}  // namespace Vornay
