/*
 * Turns calls on controls and touches into events queued with the InputSystem; no control or touch
 * changes here. Buttons and sticks share one helper, which takes the target device from the
 * control, and touches share another, which picks the screen. Both refuse with a log line, not an
 * exception, when the target cannot take the event.
 */
#include "engine/input/InputFeeder.h"

#include "engine/core/Debug.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Touchscreen.h"

namespace engine {

namespace {

void QueueControl(const InputControl& control, Vector2 value) {
    const InputDevice* device = control.device();
    // The index stays -1 for a control that was not passed to AddControl, such as the keyboard's
    // any-key, so no event could address it.
    if (control.index() < 0 || !device) {
        Debug::LogError("InputFeeder: '" + control.name() + "' is derived from other controls and cannot be fed");
        return;
    }
    if (!device->added()) {
        Debug::LogWarning("InputFeeder: '" + device->name() + "' is not connected; '" + control.name() + "' is not fed");
        return;
    }
    InputSystem::QueueEvent({device->deviceId(), InputEvent::Kind::Control, control.index(), value});
}

void QueueTouch(InputEvent::Kind kind, int touchId, Vector2 position, const Touchscreen* screen) {
    if (!screen) screen = Touchscreen::current();
    if (!screen || !screen->added()) {
        Debug::LogWarning("InputFeeder: no touchscreen is connected; touch " + std::to_string(touchId) + " is not fed");
        return;
    }
    InputSystem::QueueEvent({screen->deviceId(), kind, touchId, position});
}

}  // namespace

void InputFeeder::Set(const ButtonControl& button, float value) { QueueControl(button, Vector2(value, 0.0f)); }

void InputFeeder::Set(const StickControl& stick, Vector2 value) { QueueControl(stick, value); }

void InputFeeder::BeginTouch(int touchId, Vector2 position, const Touchscreen* screen) {
    QueueTouch(InputEvent::Kind::TouchBegin, touchId, position, screen);
}

void InputFeeder::MoveTouch(int touchId, Vector2 position, const Touchscreen* screen) {
    QueueTouch(InputEvent::Kind::TouchMove, touchId, position, screen);
}

void InputFeeder::EndTouch(int touchId, const Touchscreen* screen) {
    // The screen reads no position when a touch ends or is canceled, so zero is a filler and the
    // touch keeps its last position.
    QueueTouch(InputEvent::Kind::TouchEnd, touchId, Vector2::zero, screen);
}

void InputFeeder::CancelTouch(int touchId, const Touchscreen* screen) {
    QueueTouch(InputEvent::Kind::TouchCancel, touchId, Vector2::zero, screen);
}

}  // namespace engine
