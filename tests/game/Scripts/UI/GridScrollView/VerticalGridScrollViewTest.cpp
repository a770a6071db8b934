/*
 * Checks a pooled vertical grid that reuses its rows while scrolling, pulls softly past its ends
 * and coasts after a drag, and a level cell clicked with a page open. The fixture supplies what a
 * grid needs around it: a pool manager for rows and items, an event system for drags, and a
 * canvas. A test makes a grid, calls InitGrid, then drives it with Move, pointer events or passing
 * frames. The static helpers read the live rows back as ids, heights and item indices.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/Registration.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Modules/PoolManager/PoolManager.h"
#include "game/Modules/UIManager/UIController.h"
#include "game/Scripts/UI/GridScrollView/GridItem.h"
#include "game/Scripts/UI/GridScrollView/GridScrollViewException.h"
#include "game/Scripts/UI/GridScrollView/LevelCellBehavior.h"
#include "game/Scripts/UI/GridScrollView/VerticalGridScrollView.h"
#include "tests/game/Scripts/UI/UiFrameworkWorld.h"

using namespace Vornay;
using engine::Vector2;

// An item that remembers the index the grid gave it.
class GridProbeCell : public engine::Behaviour, public GridItem {
public:
    // The grid counts items from 0, so -1 means InitGridItem has not run on this object.
    int id = -1;
    // A pooled cell serves one item after another, so a later call overwrites the index and
    // ItemIds sees a refilled row.
    void InitGridItem(int index) override { id = index; }
    engine::RectTransform* GetRectTransform() override { return dynamic_cast<engine::RectTransform*>(transform()); }
};
ENGINE_COMPONENT(GridProbeCell);

namespace {

class GridTest : public uifwtest::UiFrameworkWorld {
protected:
    GridTest() {
        // Must exist before a grid wakes, because waking registers the grid's item pool.
        world.Create("Pool Manager")->AddComponent<PoolManager>();
        events = MakeEventSystem();
        canvas = MakeCanvas();
        cell = engine::GameObject::CreateWith<engine::RectTransform>("Cell", nullptr);
        cell->AddComponent<GridProbeCell>();
        cell->SetActive(false);
    }

    // A 900 x 500 view in the middle of the screen; its template is set before it wakes.
    VerticalGridScrollView* MakeGrid(engine::GameObject* itemTemplate) {
        engine::RectTransform* rect = MakeRect("Grid", canvas->transform(), {900, 500});
        // Added to an active object, the component would wake at once with gridItem still null.
        rect->gameObject()->SetActive(false);
        auto* grid = rect->gameObject()->AddComponent<VerticalGridScrollView>();
        grid->gridItem = itemTemplate;
        rect->gameObject()->SetActive(true);
        return grid;
    }

    static std::vector<int> RowIds(const VerticalGridScrollView* grid) {
        std::vector<int> ids;
        for (const auto& row : grid->Rows()) ids.push_back(row->Id);
        return ids;
    }
    // The index is a place in Rows, not a row id. The row's pivot is on its top edge, so y is 0 at
    // the top of the view and negative below it.
    static float RowY(const VerticalGridScrollView* grid, std::size_t i) {
        return grid->Rows()[i]->rectTransform()->anchoredPosition().y;
    }
    static std::vector<int> ItemIds(const GridRow* row) {
        std::vector<int> ids;
        for (const auto& item : row->Items()) ids.push_back(item->GetComponent<GridProbeCell>()->id);
        return ids;
    }

    engine::EventSystem* events = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::GameObject* cell = nullptr;
};

}  // namespace

// One grid runs through the cases, so their order matters: the first needs a grid without a
// template, the refused object must leave the slot free for the cell, and the last two run with
// the cell in place.
TEST_F(GridTest, SetupMistakesThrowWithTheirMessages) {
    engine::GameObject* plain = engine::GameObject::CreateWith<engine::RectTransform>("Plain", nullptr);
    VerticalGridScrollView* grid = MakeGrid(nullptr);
    struct Case {
        const char* name;
        std::function<void()> call;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"grid without items", [&] { grid->InitGrid(10, 0); }, "Pool '" + grid->GridItemPoolName() + "' does not exists"},
        {"template that is no grid item", [&] { grid->SetGridItem(plain); },
         "Object does not implement 'GridItem' interface"},
        {"second template", [&] {
             grid->SetGridItem(cell);
             grid->SetGridItem(cell);
         }, "Cannot change Griditem object after it has been initialized"},
        {"no columns", [&] {
             grid->columnsAmount = 0;
             grid->InitGrid(10, 0);
         }, "Columns amount must be greater than 0"},
        {"no row pitch", [&] {
             // Replaces the 0 left by the case before, so that only the row height is wrong: -20
             // plus 20 of spacing gives a pitch of 0.
             grid->columnsAmount = 4;
             grid->childSize = {200.0f, -20.0f};
             grid->InitGrid(10, 0);
         }, "Row height (child height plus vertical spacing) must be greater than 0"},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.name << ": no exception";
        } catch (const GridScrollViewException& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.name;
        }
    }
    EXPECT_EQ(grid->GridItemPoolName(), engine::Format("grid_item_{0}", grid->gameObject()->GetInstanceID()));
}

// The pool name depends only on the instance id, so it can be taken before the grid wakes. The
// clash is read from the log, as the activation call itself does not throw.
TEST_F(GridTest, ATakenItemPoolNameStopsTheGridWakingUp) {
    engine::RectTransform* rect = MakeRect("Grid", canvas->transform(), {900, 500});
    rect->gameObject()->SetActive(false);
    auto* grid = rect->gameObject()->AddComponent<VerticalGridScrollView>();
    grid->gridItem = cell;
    const std::string name = engine::Format("grid_item_{0}", rect->gameObject()->GetInstanceID());
    PoolManager::AddPool(PoolSettings(name, cell, 1, true));
    engine::LogCapture log;
    rect->gameObject()->SetActive(true);
    EXPECT_TRUE(log.ContainsSubstring("Pool '" + name + "' already exists"));
}

// Ten items in four columns need three rows. Child size 200 and spacing 20 give a pitch of 220, so
// the height is 3 x 220 = 660 and the row width 4 x 200 + 3 x 20 = 860.
TEST_F(GridTest, RowsHoldTheirItemsLeftToRightAndTheLastRowOnlyTheRest) {
    VerticalGridScrollView* grid = MakeGrid(cell);
    grid->InitGrid(10, 0);
    // 500 units show three 220 unit rows and a bit: all three rows of ten items live.
    ASSERT_EQ(RowIds(grid), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(grid->VisibleRowsAmount(), 3);
    EXPECT_FLOAT_EQ(grid->GridViewHeight(), 660.0f);
    EXPECT_EQ(ItemIds(grid->Rows()[0].Get()), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(ItemIds(grid->Rows()[2].Get()), (std::vector<int>{8, 9}));
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(RowY(grid, i), -220.0f * static_cast<float>(i));

    const GridRow* row = grid->Rows()[0].Get();
    EXPECT_EQ(row->rectTransform()->sizeDelta(), Vector2(860.0f, 200.0f));
    EXPECT_EQ(row->rectTransform()->pivot(), Vector2(0.5f, 1.0f));
    EXPECT_FALSE(row->raycastTarget());
    // Left edges counted from the row's centre: the first is -860 / 2 = -430, the others follow
    // 220 apart.
    const float xs[] = {-430.0f, -210.0f, 10.0f, 230.0f};
    for (std::size_t i = 0; i < 4; ++i) {
        auto* item = static_cast<engine::RectTransform*>(row->Items()[i]->transform());
        EXPECT_FLOAT_EQ(item->anchoredPosition().x, xs[i]) << i;
        EXPECT_EQ(item->sizeDelta(), Vector2(200.0f, 200.0f));
        EXPECT_EQ(item->parent(), row->transform());
    }

    // A second grid shares the row pool.
    VerticalGridScrollView* other = MakeGrid(cell);
    other->InitGrid(4, 0);
    EXPECT_EQ(RowIds(other), std::vector<int>{0});
    EXPECT_TRUE(PoolManager::PoolExists(VerticalGridScrollView::GRID_ROW_POOL_NAME));

    grid->InitGrid(0, 0);
    EXPECT_TRUE(grid->Rows().empty());
}

// A hundred items in four columns make rows 0 to 24, with four live at once. Item 41 is in row 41
// / 4 = 10, which comes first. Items 99 and 105 still give 21 as the top row, so that the four
// rows end at row 24; a negative item counts as 0.
TEST_F(GridTest, TheFirstItemPicksTheTopRowWithinTheData) {
    struct Case {
        int firstItem;
        std::vector<int> rows;
    };
    VerticalGridScrollView* grid = MakeGrid(cell);
    const Case cases[] = {
        {0, {0, 1, 2, 3}}, {41, {10, 11, 12, 13}}, {-3, {0, 1, 2, 3}}, {105, {21, 22, 23, 24}}, {99, {21, 22, 23, 24}},
    };
    for (const Case& c : cases) {
        grid->InitGrid(100, c.firstItem);
        EXPECT_EQ(RowIds(grid), c.rows) << c.firstItem;
    }
}

// A positive Move sends the content up, so rows leave at the top and return at the bottom.
TEST_F(GridTest, RowsLeavingAnEndAreRefilledAtTheOtherOneAtATime) {
    VerticalGridScrollView* grid = MakeGrid(cell);
    grid->InitGrid(100, 0);
    // Counted once the grid is filled, so that an object spawned by later scrolling would show.
    const int before = PoolManager::SpawnedObjectAmount();
    // More than two row pitches at once: one row changes ends per call.
    grid->Move(500.0f);
    EXPECT_EQ(RowIds(grid), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(ItemIds(grid->Rows()[3].Get()), (std::vector<int>{16, 17, 18, 19}));
    EXPECT_FLOAT_EQ(RowY(grid, 3), RowY(grid, 2) - 220.0f);
    grid->Move(1.0f);
    EXPECT_EQ(RowIds(grid), (std::vector<int>{2, 3, 4, 5}));
    // After 502 units the top of row 2 is at 502 - 440 = 62, so part of it is still in view.
    grid->Move(1.0f);
    EXPECT_EQ(RowIds(grid), (std::vector<int>{2, 3, 4, 5}));

    grid->Move(-700.0f);
    EXPECT_EQ(RowIds(grid), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FLOAT_EQ(RowY(grid, 0), RowY(grid, 1) + 220.0f);
    grid->Move(-1.0f);
    grid->Move(-1.0f);
    EXPECT_EQ(RowIds(grid), (std::vector<int>{0, 1, 2, 3}));
    // All of it with the objects made at the start.
    EXPECT_EQ(PoolManager::SpawnedObjectAmount(), before);
}

// With a band of 200 the first pull counts in full. Half the slack is then left, so the second is
// scaled by sin(45 degrees) and adds 70.71. The third, scaled by about 0.228, would add 228 and is
// cut off at -200. A band of 0 allows no pull.
TEST_F(GridTest, PullingPastTheTopIsDampedAndLimited) {
    struct Case {
        float rubberLength;
        std::vector<float> moves;
        std::vector<float> firstRowY;
    };
    const Case cases[] = {
        // Undamped from rest, then by the sine of the slack left, never beyond the band.
        {200.0f, {-100.0f, -100.0f, -1000.0f}, {-100.0f, -170.7107f, -200.0f}},
        {0.0f, {-50.0f}, {0.0f}},
    };
    for (const Case& c : cases) {
        VerticalGridScrollView* grid = MakeGrid(cell);
        grid->rubberLength = c.rubberLength;
        grid->InitGrid(100, 0);
        for (std::size_t i = 0; i < c.moves.size(); ++i) {
            grid->Move(c.moves[i]);
            EXPECT_NEAR(RowY(grid, 0), c.firstRowY[i], 1e-3f) << c.rubberLength << " move " << i;
        }
        engine::Object::Destroy(grid->gameObject());
    }
}

TEST_F(GridTest, ReleasedPastAnEndTheContentSpringsBackAndRestsOnTheEnd) {
    VerticalGridScrollView* grid = MakeGrid(cell);
    grid->InitGrid(100, 0);
    grid->Move(-100.0f);
    Frame();
    // A fifth of the spring force per frame: 50 x SineIn(120 / 220) / 5.
    EXPECT_NEAR(RowY(grid, 0), -100.0f + 3.4535f, 1e-2f);
    // The pull fades under the minimum some 43 units short; from there the content is set on its end.
    Frames(60);
    EXPECT_FLOAT_EQ(RowY(grid, 0), 0.0f);
    Frames(10);
    EXPECT_FLOAT_EQ(RowY(grid, 0), 0.0f);
    EXPECT_FLOAT_EQ(grid->LastDragDelta(), 0.0f);

    // The bottom end: pulled past it, the last row's bottom comes to rest on the view's bottom
    // (a view 500 high, rows 200 high).
    grid->InitGrid(100, 99);
    const int last = static_cast<int>(grid->Rows().size()) - 1;
    // Wherever the last row stands, this puts its top at -280, 20 above its rest place of 200 -
    // 500 = -300, so the next Move starts beyond the end.
    grid->Move(-280.0f - RowY(grid, last));
    grid->Move(100.0f);
    EXPECT_GT(RowY(grid, last), -280.0f);
    Frames(120);
    EXPECT_FLOAT_EQ(RowY(grid, last), 200.0f - 500.0f);
    EXPECT_FLOAT_EQ(grid->LastDragDelta(), 0.0f);
}

// The band is 200 long here, so the last row, at rest at -440, can rise to -240 and the move by
// 1000 stops there.
TEST_F(GridTest, WithFewRowsTheBottomBandHoldsThemAndRestIsStill) {
    VerticalGridScrollView* grid = MakeGrid(cell);
    grid->InitGrid(10, 0);
    Frames(20);
    EXPECT_FLOAT_EQ(RowY(grid, 0), 0.0f);
    grid->Move(100.0f);
    EXPECT_FLOAT_EQ(RowY(grid, 2), -340.0f);
    grid->Move(1000.0f);
    // At most the band's length above the rest place of the last row.
    EXPECT_FLOAT_EQ(RowY(grid, 2), -240.0f);
    EXPECT_EQ(RowIds(grid), (std::vector<int>{0, 1, 2}));
}

TEST_F(GridTest, DraggingScrollsAndTheSpeedCarriesOnAfterTheRelease) {
    VerticalGridScrollView* grid = MakeGrid(cell);
    // Before InitGrid a drag has nothing to move.
    Press({500, 500});
    MoveTo({500, 600});
    Release();
    EXPECT_FLOAT_EQ(grid->LastDragDelta(), 0.0f);

    grid->InitGrid(100, 0);
    Press({500, 400});
    EXPECT_TRUE(grid->IsDragging());
    // Each event takes the speed a fifth of the way to its distance: 0.2 x 100 = 20, 20 + 0.2 x 80
    // = 36, 36 + 0.2 x 64 = 48.8.
    MoveTo({500, 500});
    MoveTo({500, 600});
    MoveTo({500, 700});
    // 100 units per event, the speed blended towards it: 20, 36, 48.8.
    EXPECT_NEAR(grid->LastDragDelta(), 48.8f, 1e-3f);
    // Height and top id are taken together, because place 0 may hold another row once the grid has
    // coasted.
    const float released = RowY(grid, 0);
    const int top = grid->Rows()[0]->Id;
    Release();
    EXPECT_FALSE(grid->IsDragging());
    // By the time Release returns the speed has dropped by a tenth: 48.8 x 0.9 = 43.92.
    EXPECT_NEAR(grid->LastDragDelta(), 43.92f, 1e-3f);
    Frames(60);
    EXPECT_FLOAT_EQ(grid->LastDragDelta(), 0.0f);
    // It coasted on past where the finger left it.
    EXPECT_GT(RowY(grid, 0) + 220.0f * static_cast<float>(grid->Rows()[0]->Id - top), released + 200.0f);
}

TEST_F(GridTest, ADragMovesByCanvasUnitsAtAnyCanvasScale) {
    canvas->SetScaleFactor(2.0f);
    VerticalGridScrollView* grid = MakeGrid(cell);
    grid->InitGrid(100, 0);
    const float before = RowY(grid, 1);
    Press({500, 400});
    MoveTo({500, 500});
    // 100 screen pixels are 50 canvas units on a canvas drawn twice as large.
    EXPECT_NEAR(RowY(grid, 1), before + 50.0f, 1e-3f);
    EXPECT_NEAR(grid->LastDragDelta(), 10.0f, 1e-3f);
    Release();
}

TEST_F(GridTest, ClearHandsRowsAndItemsBack) {
    VerticalGridScrollView* grid = MakeGrid(cell);
    grid->InitGrid(10, 0);
    // Collected before Clear, which empties Rows and would leave nothing to look the objects up
    // by.
    std::vector<engine::Ref<engine::GameObject>> objects;
    for (const auto& row : grid->Rows()) {
        objects.emplace_back(row->gameObject());
        for (const auto& item : row->Items()) objects.push_back(item);
    }
    grid->Clear();
    EXPECT_TRUE(grid->Rows().empty());
    for (const auto& o : objects) {
        EXPECT_FALSE(o->activeSelf());
        EXPECT_EQ(o->transform()->parent(), nullptr);
    }
    // The every-frame step skips a grid without rows.
    Frames(5);
}

namespace {

// Both animations report back at once, so the page adds no time of its own to opening or closing.
class PlainPage : public UIPage {
public:
    void Initialise() override {}
    void PlayShowAnimation() override { UIController::OnPageOpened(this); }
    void PlayHideAnimation() override { UIController::OnPageClosed(this); }
};

}  // namespace

TEST_F(GridTest, LevelCellShowsItsNumberLockAndMarkerAndLeavesTheGamePage) {
    engine::GameObject* go = MakeRect("Level", canvas->transform())->gameObject();
    go->SetActive(false);
    auto* level = go->AddComponent<LevelCellBehavior>();
    level->levelNumber = MakeRect("Number", go->transform())->gameObject()->AddComponent<engine::Text>();
    level->lockImage = MakeRect("Lock", go->transform())->gameObject()->AddComponent<engine::Image>();
    level->currentLevelIndicator = MakeRect("Marker", go->transform())->gameObject()->AddComponent<engine::Image>();
    level->button = go->AddComponent<engine::Button>();
    go->SetActive(true);

    // Levels are counted from 0 inside and shown from 1.
    level->SetLevelNumber(4);
    EXPECT_EQ(level->levelNumber->text(), "5");
    EXPECT_EQ(level->LevelNumber(), 4);
    level->SetIsOpened(false);
    EXPECT_TRUE(level->lockImage->enabled());
    EXPECT_FALSE(level->levelNumber->enabled());
    EXPECT_FALSE(level->button->enabled());
    level->SetIsSelected(true);
    EXPECT_TRUE(level->currentLevelIndicator->enabled());
    EXPECT_EQ(level->GetRectTransform(), go->transform());

    UIController::SetGamePageClass(std::type_index(typeid(PlainPage)));
    MakeMainCamera(0.5f);
    engine::Canvas* main = MakeCanvas("Main Canvas");
    auto* page = MakeCanvas("Game", main->transform())->gameObject()->AddComponent<PlainPage>();
    auto* controller = main->gameObject()->AddComponent<UIController>();
    controller->Initialise();
    controller->InitialisePages();
    UIController::ShowPage<PlainPage>();
    // A direct call does not go through the button, which the lock above switched off.
    level->OnClick();
    RunFor(0.375f);
    EXPECT_TRUE(page->IsPageDisplayed());
    // Still up after 0.375 s and gone by 0.4375 s: the click closes the page after a short wait.
    RunFor(0.0625f);
    EXPECT_FALSE(page->IsPageDisplayed());
}
