#include "game/ExtraComponents/ControlSystem/KeyboardControl.h"

#include "engine/assets/Registration.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Keyboard.h"
#include "game/ExtraComponents/ControlSystem/Control.h"
#include "game/ExtraComponents/ControlSystem/MovementInputFilter.h"

namespace Vornay {

ENGINE_COMPONENT(KeyboardControl);

void KeyboardControl::Initialise() {
    if (Control::GetInputType() != InputType::Keyboard) {
        SetEnabled(false);
        return;
    }
    Control::SetControl(this);
    isMovementControlActive = true;
}

void KeyboardControl::Update() {
    if (const engine::Gamepad* pad = engine::Gamepad::current()) {
        if (pad->wasUpdatedThisFrame() && !pad->isAtRest()) {
            // Destroys this behaviour.
            Control::ChangeInputType(InputType::Gamepad);
            return;
        }
    }
    const engine::Keyboard* keyboard = engine::Keyboard::current();
    if (!isMovementControlActive || !keyboard) return;

    using engine::Key;
    auto held = [keyboard](Key a, Key b) { return keyboard->key(a).isPressed() || keyboard->key(b).isPressed(); };
    float x = 0.0f;
    float z = 0.0f;
    if (held(Key::D, Key::RightArrow)) x += 1.0f;
    if (held(Key::A, Key::LeftArrow)) x -= 1.0f;
    if (held(Key::W, Key::UpArrow)) z += 1.0f;
    if (held(Key::S, Key::DownArrow)) z -= 1.0f;
    MovementInputFilter::Apply({x, 0.0f, z}, movementInput, isMovementInputNonZero, onMovementInputActivated);
}

void KeyboardControl::DisableMovementControl() {
    isMovementControlActive = false;
    // Keys held at that moment must not keep the character walking.
    ResetControl();
}

void KeyboardControl::ResetControl() {
    movementInput = engine::Vector3::zero;
    isMovementInputNonZero = false;
}

}  // namespace Vornay
