/*
 * Builds a gamepad out of sticks, buttons and a directional pad, and registers them with the
 * InputDevice base so that code walking its control list finds them. Lookups by enum value return
 * references to the gamepad's own members. The static accessors query InputSystem on each call and
 * cache nothing.
 */
#include "engine/input/Gamepad.h"

#include <stdexcept>

#include "engine/input/InputSystem.h"

namespace engine {

Gamepad::Gamepad(std::string name)
    : InputDevice(std::move(name)),
      leftStick_(*this, "leftStick"),
      rightStick_(*this, "rightStick"),
      dpad_(*this),
      buttonSouth_(*this, "buttonSouth"),
      buttonEast_(*this, "buttonEast"),
      buttonWest_(*this, "buttonWest"),
      buttonNorth_(*this, "buttonNorth"),
      leftShoulder_(*this, "leftShoulder"),
      rightShoulder_(*this, "rightShoulder"),
      leftTrigger_(*this, "leftTrigger"),
      rightTrigger_(*this, "rightTrigger"),
      startButton_(*this, "start"),
      selectButton_(*this, "select"),
      leftStickButton_(*this, "leftStickPress"),
      rightStickButton_(*this, "rightStickPress") {
    // A new control must be added here as well as above: isAtRest finds the buttons through the
    // registered list and would miss one left out. The four directions are listed one by one
    // because DpadControl is not itself an InputControl.
    for (InputControl* c : std::initializer_list<InputControl*>{
             &leftStick_, &rightStick_, &dpad_.up_, &dpad_.down_, &dpad_.left_, &dpad_.right_, &buttonSouth_,
             &buttonEast_, &buttonWest_, &buttonNorth_, &leftShoulder_, &rightShoulder_, &leftTrigger_,
             &rightTrigger_, &startButton_, &selectButton_, &leftStickButton_, &rightStickButton_}) {
        AddControl(*c);
    }
}

Gamepad* Gamepad::current() { return InputSystem::Current<Gamepad>(); }

std::vector<Gamepad*> Gamepad::all() {
    std::vector<Gamepad*> out;
    for (InputDevice* d : InputSystem::devices()) {
        // The cast gives null for other kinds of device, which are skipped.
        if (auto* g = dynamic_cast<Gamepad*>(d)) out.push_back(g);
    }
    return out;
}

const ButtonControl& Gamepad::button(GamepadButton which) const {
    switch (which) {
        case GamepadButton::DpadUp: return dpad_.up();
        case GamepadButton::DpadDown: return dpad_.down();
        case GamepadButton::DpadLeft: return dpad_.left();
        case GamepadButton::DpadRight: return dpad_.right();
        case GamepadButton::North: return buttonNorth_;
        case GamepadButton::East: return buttonEast_;
        case GamepadButton::South: return buttonSouth_;
        case GamepadButton::West: return buttonWest_;
        case GamepadButton::LeftStick: return leftStickButton_;
        case GamepadButton::RightStick: return rightStickButton_;
        case GamepadButton::LeftShoulder: return leftShoulder_;
        case GamepadButton::RightShoulder: return rightShoulder_;
        case GamepadButton::Start: return startButton_;
        case GamepadButton::Select: return selectButton_;
        case GamepadButton::LeftTrigger: return leftTrigger_;
        case GamepadButton::RightTrigger: return rightTrigger_;
    }
    // Reached by a value that no case handles, such as an integer cast to the enum. A reference
    // can't stand for "none", so it throws.
    throw std::out_of_range("Gamepad::button: not a button value " + std::to_string(static_cast<int>(which)));
}

bool Gamepad::isAtRest() const {
    for (const StickControl* s : {&leftStick_, &rightStick_}) {
        // The unprocessed length is compared with the deadzone itself, so slight drift around the
        // centre still counts as rest.
        if (s->ReadUnprocessedValue().magnitude() >= StickControl::kDeadzoneMin) return false;
    }
    for (const InputControl* c : allControls()) {
        // The cast skips the sticks, which were tested above. Buttons are held to the sticks'
        // deadzone minimum instead of isPressed, so the press point plays no part here.
        if (const auto* b = dynamic_cast<const ButtonControl*>(c); b && b->ReadValue() >= StickControl::kDeadzoneMin) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
