/*
 * Checks the translations from window and SDL input to the engine's: pointer positions to screen
 * pixels, scancodes to keys and controller buttons to gamepad buttons. The pointer part needs no
 * SDL and is tested in every build, the other two only with the window front end.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/frontend/PointerMapping.h"

#if GAME_WITH_WINDOW
#include <SDL_keyboard.h>

#include "app/sdl/SdlKeys.h"
#endif

namespace {

using namespace engine;

TEST(PointerMapping, WindowPointsBecomeScreenPixelsFromTheBottomLeft) {
    struct Case {
        float x, y;
        int windowW, windowH, screenW, screenH;
        Vector2 expected;
    };
    // Each point is scaled by screen size over window size, and y is then flipped. In the scaled
    // case x is 100 x 540 / 270 = 200 and y is 960 - 200 x 960 / 480 = 560. Results outside the
    // screen are clamped to it, and a zero window size gives the origin.
    const Case cases[] = {
        {0, 0, 540, 960, 540, 960, {0, 960}},      // top-left corner
        {540, 960, 540, 960, 540, 960, {540, 0}},  // bottom-right corner
        {100, 200, 540, 960, 540, 960, {100, 760}},
        {100, 200, 270, 480, 540, 960, {200, 560}},  // a scaled display: two pixels per point
        {-30, 1200, 540, 960, 540, 960, {0, 0}},     // a drag out of the window stays on the edge
        {10, 10, 0, 0, 540, 960, {0, 0}},            // a window with no size yet
    };
    for (const Case& c : cases) {
        const Vector2 p = PointerMapping::ToScreen(c.x, c.y, c.windowW, c.windowH, c.screenW, c.screenH);
        EXPECT_FLOAT_EQ(p.x, c.expected.x) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(p.y, c.expected.y) << c.x << "," << c.y;
    }
}

#if GAME_WITH_WINDOW

TEST(SdlKeys, PhysicalKeysMapToTheEngineKeyAtTheSamePlace) {
    const std::pair<SDL_Scancode, Key> cases[] = {
        {SDL_SCANCODE_A, Key::A},
        {SDL_SCANCODE_Z, Key::Z},
        {SDL_SCANCODE_W, Key::W},
        {SDL_SCANCODE_1, Key::Digit1},
        {SDL_SCANCODE_9, Key::Digit9},
        {SDL_SCANCODE_0, Key::Digit0},
        {SDL_SCANCODE_F1, Key::F1},
        {SDL_SCANCODE_F12, Key::F12},
        {SDL_SCANCODE_KP_0, Key::Numpad0},
        {SDL_SCANCODE_KP_1, Key::Numpad1},
        {SDL_SCANCODE_KP_9, Key::Numpad9},
        {SDL_SCANCODE_RETURN, Key::Enter},
        {SDL_SCANCODE_KP_ENTER, Key::NumpadEnter},
        {SDL_SCANCODE_ESCAPE, Key::Escape},
        {SDL_SCANCODE_SPACE, Key::Space},
        {SDL_SCANCODE_LEFT, Key::LeftArrow},
        {SDL_SCANCODE_UP, Key::UpArrow},
        {SDL_SCANCODE_LSHIFT, Key::LeftShift},
        {SDL_SCANCODE_RCTRL, Key::RightCtrl},
        {SDL_SCANCODE_GRAVE, Key::Backquote},
        {SDL_SCANCODE_F13, Key::None},
        {SDL_SCANCODE_UNKNOWN, Key::None},
    };
    for (const auto& [scancode, key] : cases) {
        EXPECT_EQ(SdlKeys::KeyFor(scancode), key) << SDL_GetScancodeName(scancode);
    }
}

// Sweeps the whole scancode range, so KeyFor has to cope with codes that stand for no key. An
// engine key added without a scancode fails here under its own name. The count starts at 1,
// leaving out value 0.
TEST(SdlKeys, EveryEngineKeyHasAPhysicalKey) {
    std::set<Key> reached;
    for (int code = 0; code < SDL_NUM_SCANCODES; ++code)
        reached.insert(SdlKeys::KeyFor(static_cast<SDL_Scancode>(code)));
    for (int k = 1; k < kKeyCount; ++k)
        EXPECT_TRUE(reached.contains(static_cast<Key>(k))) << EnumToString(static_cast<Key>(k));
}

TEST(SdlKeys, ControllerButtonsMapOneToOneOntoTheGamepad) {
    std::set<GamepadButton> seen;
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
        if (const auto button = SdlKeys::ButtonFor(static_cast<SDL_GameControllerButton>(b))) {
            // The insert fails when an earlier SDL button already gave the same gamepad button.
            // Buttons without a counterpart return nothing and are skipped.
            EXPECT_TRUE(seen.insert(*button).second) << "twice: " << EnumToString(*button);
        }
    }
    // Triggers are axes in SDL; every other gamepad button comes from one SDL button.
    EXPECT_EQ(seen.size(), 14u);
    EXPECT_EQ(SdlKeys::ButtonFor(SDL_CONTROLLER_BUTTON_A), GamepadButton::South);
    EXPECT_EQ(SdlKeys::ButtonFor(SDL_CONTROLLER_BUTTON_Y), GamepadButton::North);
    EXPECT_EQ(SdlKeys::ButtonFor(SDL_CONTROLLER_BUTTON_BACK), GamepadButton::Select);
    // The guide button has no counterpart.
    EXPECT_EQ(SdlKeys::ButtonFor(SDL_CONTROLLER_BUTTON_GUIDE), std::nullopt);
}

#endif

}  // namespace
