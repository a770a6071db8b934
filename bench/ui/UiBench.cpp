/*
 * Times whole engine frames over two interface trees made in code: a column laid out again after a
 * text change, and a touch moving over a screen of buttons. Both get their root from ScreenCanvas
 * and their rectangles from Rect, and run one frame before the loop so that the first layout is
 * not timed. Each iteration then makes one small change and runs a frame.
 */
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/TestWorld.h"
#include "engine/input/InputFeeder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputSystemUIInputModule.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace engine;

// The cast is unchecked and relies on CreateWith<RectTransform> giving the object that kind of
// transform.
RectTransform* Rect(const char* name, Transform* parent, Vector2 size) {
    auto* rt = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
    rt->SetSizeDelta(size);
    return rt;
}

// Sets the global screen size before the canvas is made, so the caller needs a live TestWorld but
// no set-up of its own.
Canvas* ScreenCanvas() {
    Screen::SetSize(1080, 1920);
    GameObject* go = GameObject::CreateWith<RectTransform>("Canvas", nullptr);
    go->AddComponent<GraphicRaycaster>();
    return go->AddComponent<Canvas>();
}

// A column of labelled rows laid out again after one row's text changes.
void BM_LayoutColumnAfterTextChange(benchmark::State& state) {
    TestWorld world;
    Canvas* canvas = ScreenCanvas();
    RectTransform* column = Rect("Column", canvas->transform(), {600, 1800});
    column->gameObject()->AddComponent<VerticalLayoutGroup>()->SetSpacing(4);
    Text* first = nullptr;
    const auto rows = static_cast<int>(state.range(0));
    for (int i = 0; i < rows; ++i) {
        RectTransform* row = Rect("Row", column, {600, 40});
        row->gameObject()->AddComponent<Image>();
        row->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(40);
        Text* label = Rect("Label", row, {500, 30})->gameObject()->AddComponent<Text>();
        label->SetText("Row label with a few words");
        // Keeps the first row's label, the one the loop changes.
        if (!first) first = label;
    }
    world.Frame();
    int n = 0;
    for (auto _ : state) {
        // The two texts take turns, long for even n and short for odd, so each frame has a real
        // change to lay out.
        first->SetText(n++ % 2 ? "Short" : "A longer label for the first row");
        world.Frame();
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_LayoutColumnAfterTextChange)->Arg(100);

// A finger held on a screen of buttons: every frame raycasts every graphic.
void BM_PointerOverButtons(benchmark::State& state) {
    TestWorld world;
    Canvas* canvas = ScreenCanvas();
    GameObject* es = GameObject::Create("EventSystem");
    es->AddComponent<EventSystem>();
    es->AddComponent<InputSystemUIInputModule>();
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        RectTransform* rt = Rect("Button", canvas->transform(), {80, 80});
        // Ten buttons to a row, 90 apart, leaving gaps of 10: button 0 is at (-450, -800) and
        // button 199 at (360, 910).
        rt->SetAnchoredPosition({static_cast<float>(i % 10) * 90.0f - 450.0f, static_cast<float>(i / 10) * 90.0f - 800.0f});
        rt->gameObject()->AddComponent<Image>();
        rt->gameObject()->AddComponent<Button>();
    }
    // The touch begins once, before the loop; the moves below reuse its id 1, so it stays the same
    // held finger.
    InputFeeder::BeginTouch(1, {540, 960});
    world.Frame();
    float y = 960.0f;
    for (auto _ : state) {
        // Climbs 3 a frame, so the finger crosses buttons and gaps, and goes back to 400 once past
        // 1500: 1500 still steps to 1503, and the next frame starts again at 400.
        y = y > 1500.0f ? 400.0f : y + 3.0f;
        InputFeeder::MoveTouch(1, {540, y});
        world.Frame();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PointerOverButtons)->Arg(200);

}  // namespace
