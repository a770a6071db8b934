#pragma once
// Scripted input for tests, the autopilot and the window front end: each call queues an event that
// takes effect at the start of the next frame, in call order. Controls name their device, so
// `InputFeeder::Press(Gamepad::current()->buttonSouth())` feeds that pad.

#include "engine/input/ButtonControl.h"
#include "engine/input/StickControl.h"
#include "engine/math/Vector2.h"

namespace engine {

class Touchscreen;

class InputFeeder {
public:
    static void Press(const ButtonControl& button) { Set(button, 1.0f); }
    static void Release(const ButtonControl& button) { Set(button, 0.0f); }
    // Analog value in 0..1 (triggers).
    static void Set(const ButtonControl& button, float value);
    // Each axis in -1..1 (clamped), before the dead zone.
    static void Set(const StickControl& stick, Vector2 value);

    // Touches on the given screen, or on Touchscreen::current() when none is given. Positions are
    // screen pixels; ids are the caller's (a finger keeps its id from begin to end).
    static void BeginTouch(int touchId, Vector2 position, const Touchscreen* screen = nullptr);
    static void MoveTouch(int touchId, Vector2 position, const Touchscreen* screen = nullptr);
    static void EndTouch(int touchId, const Touchscreen* screen = nullptr);
    static void CancelTouch(int touchId, const Touchscreen* screen = nullptr);
};

}  // namespace engine
