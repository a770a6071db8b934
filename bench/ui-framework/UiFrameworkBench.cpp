/*
 * Times two pieces of the game's interface code in a test world: a pooled grid scrolled over many
 * items, and a frame with many floating texts alive. Each benchmark builds its own world, makes
 * its template objects in code, hands them to the component under test and then loops over a
 * single move or frame. The set-up comes before the loop and is not timed. BenchGridCell and
 * MakeRect serve the grid benchmark.
 */
#include <benchmark/benchmark.h>

#include "engine/assets/Registration.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/TestWorld.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WorldDistanceFieldText.h"
#include "game/ExtraComponents/FloatingText/FloatingTextBehaviour.h"
#include "game/ExtraComponents/FloatingText/FloatingTextController.h"
#include "game/Modules/PoolManager/PoolManager.h"
#include "game/Modules/Tween/Tween.h"
#include "game/Scripts/UI/GridScrollView/GridItem.h"
#include "game/Scripts/UI/GridScrollView/VerticalGridScrollView.h"

// A grid item with an image, as a level cell would have.
class BenchGridCell : public engine::Behaviour, public Vornay::GridItem {
public:
    int id = -1;
    // Only stores the index, so that a refill costs the grid's own work and next to nothing in the
    // cell.
    void InitGridItem(int index) override { id = index; }
    // Gives null if the object's transform is not a RectTransform; the template gets one from
    // MakeRect.
    engine::RectTransform* GetRectTransform() override { return dynamic_cast<engine::RectTransform*>(transform()); }
};
ENGINE_COMPONENT(BenchGridCell);

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The unchecked cast below relies on CreateWith<RectTransform> giving the new object a
// RectTransform as its transform. A null parent leaves the object without one.
engine::RectTransform* MakeRect(const char* name, engine::Transform* parent, engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    auto* rect = static_cast<engine::RectTransform*>(go->transform());
    rect->SetSizeDelta(size);
    return rect;
}

// Scrolling a grid of 10,000 items (2,500 rows of four, five live) back and forth: one move per
// iteration, refilling a row whenever one leaves the view. Reports the rows refilled per move.
void BM_ScrollGridOverTenThousandItems(benchmark::State& state) {
    engine::Debug::SetEchoLevel(engine::LogType::Error);
    engine::TestWorld world;
    engine::Screen::SetSize(1080, 1920);
    world.Create("Pool Manager")->AddComponent<Vornay::PoolManager>();
    engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas", nullptr);
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();

    engine::GameObject* cell = MakeRect("Cell", nullptr, {200, 200})->gameObject();
    cell->AddComponent<engine::Image>();
    cell->AddComponent<BenchGridCell>();
    // The cell is only the template handed to the grid, so it is switched off itself.
    cell->SetActive(false);

    engine::RectTransform* rect = MakeRect("Grid", canvas->transform(), {900, 1000});
    auto* grid = rect->gameObject()->AddComponent<Vornay::VerticalGridScrollView>();
    grid->SetGridItem(cell);
    grid->InitGrid(10000, 0);

    float step = static_cast<float>(state.range(0));
    long long refills = 0;
    // The top row's Id before the first move, against which the loop compares.
    int top = grid->Rows().front()->Id;
    for (auto _ : state) {
        grid->Move(step);
        const int newTop = grid->Rows().front()->Id;
        // A move adds one when the top row's Id differs from the one before it, in either
        // direction; a move that stays within the same row adds nothing.
        refills += newTop != top ? 1 : 0;
        top = newTop;
        const int bottom = grid->Rows().back()->Id;
        // Turns round at either end: the last row is 2499 for 10,000 items in rows of four. The
        // sign of step is part of the test because the top row can still be 0 after the first move
        // away from the start, and turning again there would hold the grid at that end.
        if ((step > 0.0f && bottom == grid->RowsAmount() - 1) || (step < 0.0f && top == 0)) step = -step;
    }
    state.counters["refills/move"] =
        benchmark::Counter(static_cast<double>(refills) / static_cast<double>(state.iterations()));
}
// A step of 37 is a fraction of the cell's height of 200, while 230 is more than a whole cell.
BENCHMARK(BM_ScrollGridOverTenThousandItems)->Arg(37)->Arg(230);

// A frame with 200 pooled floating texts alive at once, each scaling in and drifting by its tweens.
void BM_FrameWithTwoHundredFloatingTexts(benchmark::State& state) {
    engine::Debug::SetEchoLevel(engine::LogType::Error);
    engine::TestWorld world;
    // A capacity of 600 leaves room for three tweens for each of the 200 texts.
    world.Create("Tween")->AddComponent<Vornay::Tween>()->Initialise(600, 30, 0, false);

    engine::GameObject* style = world.Create("Hit Text");
    // Switched off before its components are added, so they join an inactive object that serves as
    // the template.
    style->SetActive(false);
    auto* behaviour = style->AddComponent<Vornay::FloatingTextBehaviour>();
    behaviour->floatingText = style->AddComponent<engine::WorldDistanceFieldText>();
    behaviour->offset = {0.0f, 2.0f, 0.0f};
    // Long enough that none finishes while measured.
    behaviour->time = 1.0e6f;
    // At 1/60 a frame, 1.0e6 takes sixty million frames to pass.
    behaviour->scaleTime = 1.0e6f;

    auto* controller = world.Create("Floating Texts")->AddComponent<Vornay::FloatingTextController>();
    // The case is registered under the name "Hit" before the controller is initialised, and the
    // spawn calls below refer to it by the hash of that same name.
    controller->floatingTextCases = {{"Hit", behaviour, nullptr}};
    controller->Inititalise();
    const std::int32_t hit = Vornay::FloatingTextController::GetHash("Hit");
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        // Places the texts one unit apart along x, so text 5 stands at (5, 0, 0).
        Vornay::FloatingTextController::SpawnFloatingText(hit, "123", {static_cast<float>(i), 0.0f, 0.0f},
                                                          engine::Quaternion::identity, 1.0f);
    }
    for (auto _ : state) world.Frame(kFrame);
    state.counters["texts"] = static_cast<double>(count);
}
BENCHMARK(BM_FrameWithTwoHundredFloatingTexts)->Arg(200);

}  // namespace
