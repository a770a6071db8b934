/*
 * Reads the current gamepad in Update and feeds its left stick to the movement state inherited
 * from DeviceControl. When the pad is missing or a key goes down, Control::ChangeInputType
 * replaces this behaviour with a keyboard one. The button query is static and uses none of that
 * state, so it works whichever control is current.
 */
#include "game/ExtraComponents/ControlSystem/GamepadControl.h"

#include "engine/assets/Registration.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Keyboard.h"
#include "game/ExtraComponents/ControlSystem/Control.h"

namespace Vornay {

ENGINE_COMPONENT(GamepadControl);

void GamepadControl::Update() {
    const engine::Gamepad* pad = engine::Gamepad::current();
    const engine::Keyboard* keyboard = engine::Keyboard::current();
    // Tested before the movement switch, so the handover also happens while movement is off, and
    // ChangeInputType carries that off state across. With no keyboard, only a missing pad triggers
    // it.
    if (!pad || (keyboard && keyboard->anyKey().wasPressedThisFrame())) {
        // Destroys this behaviour.
        Control::ChangeInputType(InputType::Keyboard);
        return;
    }
    // While off, movementInput stays at the zero that DisableMovementControl left.
    if (!isMovementControlActive) return;
    const engine::Vector2 stick = pad->leftStick().ReadValue();
    // Stick up becomes z in the ground plane: a stick at (0.6, 0.8) is passed on as (0.6, 0, 0.8).
    ApplyMovement({stick.x, 0.0f, stick.y});
}

bool GamepadControl::WasButtonPressedThisFrame(GamepadButtonType button) {
    const engine::Gamepad* pad = engine::Gamepad::current();
    if (!pad) return false;
    // Face buttons are matched by position, so A is the lower one and Y the upper one, whatever
    // the pad prints on them.
    switch (button) {
        case GamepadButtonType::A:
            return pad->buttonSouth().wasPressedThisFrame();
        case GamepadButtonType::B:
            return pad->buttonEast().wasPressedThisFrame();
        case GamepadButtonType::X:
            return pad->buttonWest().wasPressedThisFrame();
        case GamepadButtonType::Y:
            return pad->buttonNorth().wasPressedThisFrame();
        case GamepadButtonType::Start:
            return pad->startButton().wasPressedThisFrame();
        case GamepadButtonType::DLeft:
            return pad->dpad().left().wasPressedThisFrame();
        case GamepadButtonType::DRight:
            return pad->dpad().right().wasPressedThisFrame();
        case GamepadButtonType::DUp:
            return pad->dpad().up().wasPressedThisFrame();
        case GamepadButtonType::DDown:
            return pad->dpad().down().wasPressedThisFrame();
        case GamepadButtonType::RB:
            return pad->rightShoulder().wasPressedThisFrame();
        case GamepadButtonType::LB:
            return pad->leftShoulder().wasPressedThisFrame();
        case GamepadButtonType::L3:
            return pad->leftStickButton().wasPressedThisFrame();
        case GamepadButtonType::R3:
            return pad->rightStickButton().wasPressedThisFrame();
    }
    // Reached only by a value that none of the cases names.
    return false;
}

}  // namespace Vornay
