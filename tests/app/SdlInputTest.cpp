/*
 * Feeds hand-made SDL events to the input adapter and reads the outcome from the engine's keyboard
 * and touchscreen. Events are handled first and a world frame follows, after which the engine's
 * state is checked. No window is opened: its size is passed in with each event. The code exists
 * only in builds with the window front end.
 */
#include <gtest/gtest.h>

#if GAME_WITH_WINDOW

#include <SDL.h>

#include "app/sdl/SdlInput.h"
#include "engine/core/Screen.h"
#include "engine/core/TestWorld.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Touchscreen.h"

namespace {

using namespace engine;

// The event is a union, zeroed first so that fields not set here read as 0.
SDL_Event KeyEvent(Uint32 type, SDL_Scancode scancode, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = scancode;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event MouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// Window points are half the screen's pixels, as on a scaled display.
constexpr int kWindowWidth = 270;
constexpr int kWindowHeight = 480;

TEST(SdlInput, KeysArePressedAndReleasedOnceWhateverTheRepeats) {
    TestWorld world;
    SdlInput input;
    input.Handle(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W), kWindowWidth, kWindowHeight);
    world.Frame();
    const ButtonControl& w = Keyboard::current()->key(Key::W);
    EXPECT_TRUE(w.wasPressedThisFrame());
    // A repeat arrives while the key is held: it stays pressed but does not count as a new press.
    input.Handle(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W, true), kWindowWidth, kWindowHeight);
    world.Frame();
    EXPECT_TRUE(w.isPressed());
    EXPECT_FALSE(w.wasPressedThisFrame());
    input.Handle(KeyEvent(SDL_KEYUP, SDL_SCANCODE_W), kWindowWidth, kWindowHeight);
    world.Frame();
    EXPECT_TRUE(w.wasReleasedThisFrame());
    EXPECT_FALSE(w.isPressed());
}

TEST(SdlInput, TheLeftMouseButtonIsOneFingerInScreenPixelsFromTheBottom) {
    TestWorld world;
    Screen::SetSize(540, 960);
    SdlInput input;
    const Touchscreen* screen = Touchscreen::current();
    ASSERT_NE(screen, nullptr);

    input.Handle(MouseMotion(5, 5), kWindowWidth, kWindowHeight);  // no button: no touch
    // The right button makes no touch either.
    input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5), kWindowWidth, kWindowHeight);
    world.Frame();
    EXPECT_EQ(screen->primaryTouch(), nullptr);

    input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 400), kWindowWidth, kWindowHeight);
    world.Frame();
    const Touch* touch = screen->primaryTouch();
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->phase, TouchPhase::Began);
    // The window is doubled to 540 x 960 and y is flipped: 100 x 2 = 200 and 960 - 400 x 2 = 160.
    EXPECT_FLOAT_EQ(touch->position.x, 200.0f);
    EXPECT_FLOAT_EQ(touch->position.y, 160.0f);

    input.Handle(MouseMotion(110, 390), kWindowWidth, kWindowHeight);
    world.Frame();
    touch = screen->primaryTouch();
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->phase, TouchPhase::Moved);
    // Ten points right and ten up in the window; up lowers SDL's y but raises the engine's, so
    // both deltas are +20.
    EXPECT_FLOAT_EQ(touch->delta.x, 20.0f);
    EXPECT_FLOAT_EQ(touch->delta.y, 20.0f);

    // Released at x 120 with no motion event since 110, so the release has to bring its own
    // position.
    input.Handle(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 120, 390), kWindowWidth, kWindowHeight);
    world.Frame();
    touch = screen->primaryTouch();
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->phase, TouchPhase::Ended);
    EXPECT_FLOAT_EQ(touch->position.x, 240.0f);  // where the button came up
    // The ended touch is visible for one frame and gone in the next.
    world.Frame();
    EXPECT_EQ(screen->primaryTouch(), nullptr);
}

}  // namespace

#endif
