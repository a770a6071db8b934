#pragma once
// Steering through the device a player would hold: a finger on the on-screen joystick, the WASD
// keys, or a gamepad's left stick. Each call queues the next frame's input; input changes only when
// the wanted direction does.

#include "app/Options.h"
#include "engine/math/Vector2.h"

namespace engine {
class Gamepad;
class RectTransform;
}  // namespace engine

namespace autopilot {

class Steering {
public:
    // The finger id the joystick drag uses; taps use another. Both differ from the window's mouse
    // finger, so a person's clicks in a window never end the autopilot's touches.
    static constexpr int kJoystickTouch = 11;
    // How far the finger is dragged from where it went down: past the joystick's rim, so the
    // stick reads full tilt in the drag's direction.
    static constexpr float kDragPixels = 240.0f;

    explicit Steering(AutopilotInput input) : input_(input) {}

    // Steers along `direction` on the ground (x right, y up the screen; normalised here); zero
    // lets go. `joystickArea` is where the finger goes down (the joystick's rect); without it the
    // joystick cannot be held.
    void Steer(engine::Vector2 direction, const engine::RectTransform* joystickArea);
    void Release() { Steer(engine::Vector2::zero, nullptr); }
    // A finger or key is down (a tap must wait for the joystick's finger to lift).
    [[nodiscard]] bool Holding() const { return holding_; }
    [[nodiscard]] AutopilotInput input() const { return input_; }

private:
    void SteerJoystick(engine::Vector2 direction, const engine::RectTransform* area);
    void SteerKeyboard(engine::Vector2 direction);
    void SteerGamepad(engine::Vector2 direction);

    AutopilotInput input_;
    bool holding_ = false;
    engine::Vector2 touchStart_;
    engine::Vector2 last_;
    // Keys held: right, left, up, down.
    bool keys_[4] = {false, false, false, false};
    engine::Gamepad* pad_ = nullptr;
};

// A tap: the finger goes down on the rect's screen point on one frame and lifts on the next.
class Tapper {
public:
    static constexpr int kTapTouch = 12;

    // False while the previous tap is still down.
    bool Tap(const engine::RectTransform* rect);
    // Lifts the finger of a tap begun last frame; call once a frame.
    void Update();
    [[nodiscard]] bool Busy() const { return down_; }

private:
    bool down_ = false;
};

}  // namespace autopilot
