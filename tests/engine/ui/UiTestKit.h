#pragma once
// Small builders for UI tests: a screen of a known size, canvases, rects and an event system.

#include "TestPaths.h"
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/TestWorld.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/InputSystemUIInputModule.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

using namespace engine;

struct RectSpec {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 position;
    Vector2 size{100.0f, 100.0f};
};

// Centred anchors and pivot.
inline RectSpec Centred(Vector2 size, Vector2 position = {}) {
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size};
}

inline RectTransform* MakeRect(const std::string& name, Transform* parent, const RectSpec& spec = {}) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->SetAnchorMin(spec.anchorMin);
    rt->SetAnchorMax(spec.anchorMax);
    rt->SetPivot(spec.pivot);
    rt->SetSizeDelta(spec.size);
    rt->SetAnchoredPosition(spec.position);
    return rt;
}

// A whole-screen overlay canvas with a raycaster.
inline Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, nullptr);
    auto* canvas = go->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    go->AddComponent<GraphicRaycaster>();
    return canvas;
}

inline RectTransform* RectOf(Component* c) { return static_cast<RectTransform*>(c->transform()); }

inline EventSystem* MakeEventSystem() {
    GameObject* go = GameObject::Create("EventSystem");
    auto* es = go->AddComponent<EventSystem>();
    go->AddComponent<InputSystemUIInputModule>();
    return es;
}

// Reads assets from the UI test fixtures while alive.
struct FixtureAssets {
    FixtureAssets() { Resources::SetRoot(TEST_FIXTURES_DIR "/ui"); }
    ~FixtureAssets() { Resources::SetRoot(GAME_ASSETS_DIR); }
};

// A 1000 x 1000 screen, so overlay positions read as plain numbers.
struct Screen1000 {
    Screen1000() { Screen::SetSize(1000, 1000); }
};

}  // namespace uitest

#include "engine/input/InputFeeder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace uitest {

// A button with an image, counting its clicks.
struct CountingButton {
    Button* button = nullptr;
    Image* image = nullptr;
    int clicks = 0;
};

inline void MakeButton(CountingButton& out, const std::string& name, Transform* parent, const RectSpec& spec) {
    RectTransform* rt = MakeRect(name, parent, spec);
    out.image = rt->gameObject()->AddComponent<Image>();
    out.button = rt->gameObject()->AddComponent<Button>();
    out.button->onClick().AddListener([&out] { ++out.clicks; });
}

// One finger: each step is fed, then one frame runs.
inline void Tap(TestWorld& world, Vector2 at, int finger = 1) {
    InputFeeder::BeginTouch(finger, at);
    world.Frame();
    InputFeeder::EndTouch(finger);
    world.Frame();
}

inline void Press(TestWorld& world, Vector2 at, int finger = 1) {
    InputFeeder::BeginTouch(finger, at);
    world.Frame();
}

inline void MoveTo(TestWorld& world, Vector2 at, int finger = 1) {
    InputFeeder::MoveTouch(finger, at);
    world.Frame();
}

inline void Release(TestWorld& world, int finger = 1) {
    InputFeeder::EndTouch(finger);
    world.Frame();
}

}  // namespace uitest
