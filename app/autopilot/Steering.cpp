#include "app/autopilot/Steering.h"

#include "engine/input/Gamepad.h"
#include "engine/input/InputFeeder.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace autopilot {

using engine::InputFeeder;
using engine::Vector2;

namespace {

// A key is held when the direction leans this far along its axis (about 67.5 degrees off it), so
// the eight key directions split the circle evenly.
constexpr float kKeyLean = 0.38f;
// Smaller changes of direction do not move the finger or the stick.
constexpr float kDirectionEpsilon = 1e-3f;

}  // namespace

void Steering::Steer(Vector2 direction, const engine::RectTransform* joystickArea) {
    if (direction.sqrMagnitude() > 0.0f) direction = direction.normalized();
    switch (input_) {
        case AutopilotInput::Joystick:
            SteerJoystick(direction, joystickArea);
            break;
        case AutopilotInput::Keyboard:
            SteerKeyboard(direction);
            break;
        case AutopilotInput::Gamepad:
            SteerGamepad(direction);
            break;
    }
}

void Steering::SteerJoystick(Vector2 direction, const engine::RectTransform* area) {
    const bool want = direction.sqrMagnitude() > 0.0f && area;
    if (!want) {
        if (holding_) InputFeeder::EndTouch(kJoystickTouch);
        holding_ = false;
        return;
    }
    if (!holding_) {
        // The joystick centres itself under the finger where it goes down.
        touchStart_ = engine::RectTransformUtility::RectToScreenPoint(area);
        InputFeeder::BeginTouch(kJoystickTouch, touchStart_);
        holding_ = true;
        last_ = Vector2::zero;
        // The drag starts on the next frame: a finger that goes down already moved would centre
        // the joystick on the moved point.
        return;
    }
    if ((direction - last_).sqrMagnitude() > kDirectionEpsilon * kDirectionEpsilon) {
        InputFeeder::MoveTouch(kJoystickTouch, touchStart_ + direction * kDragPixels);
        last_ = direction;
    }
}

void Steering::SteerKeyboard(Vector2 direction) {
    const engine::Keyboard* keyboard = engine::Keyboard::current();
    if (!keyboard) return;
    const bool want[4] = {direction.x > kKeyLean, direction.x < -kKeyLean, direction.y > kKeyLean,
                          direction.y < -kKeyLean};
    const engine::Key keys[4] = {engine::Key::D, engine::Key::A, engine::Key::W, engine::Key::S};
    holding_ = false;
    for (int i = 0; i < 4; ++i) {
        if (want[i] != keys_[i]) {
            if (want[i]) {
                InputFeeder::Press(keyboard->key(keys[i]));
            } else {
                InputFeeder::Release(keyboard->key(keys[i]));
            }
            keys_[i] = want[i];
        }
        holding_ = holding_ || keys_[i];
    }
}

void Steering::SteerGamepad(Vector2 direction) {
    // The autopilot's own pad, plugged in when it first steers.
    if (!pad_) pad_ = engine::InputSystem::AddDevice<engine::Gamepad>("Autopilot Gamepad");
    if ((direction - last_).sqrMagnitude() <= kDirectionEpsilon * kDirectionEpsilon) return;
    InputFeeder::Set(pad_->leftStick(), direction);
    last_ = direction;
    holding_ = direction.sqrMagnitude() > 0.0f;
}

bool Tapper::Tap(const engine::RectTransform* rect) {
    if (down_ || !rect) return false;
    InputFeeder::BeginTouch(kTapTouch, engine::RectTransformUtility::RectToScreenPoint(rect));
    down_ = true;
    return true;
}

void Tapper::Update() {
    if (!down_) return;
    InputFeeder::EndTouch(kTapTouch);
    down_ = false;
}

}  // namespace autopilot
