#pragma once
// A gamepad: sticks, d-pad, face buttons, shoulders, analog triggers, start/select, stick presses.

#include <vector>

#include "engine/input/ButtonControl.h"
#include "engine/input/DpadControl.h"
#include "engine/input/GamepadButton.h"
#include "engine/input/InputDevice.h"
#include "engine/input/StickControl.h"

namespace engine {

class Gamepad final : public InputDevice {
public:
    explicit Gamepad(std::string name = "Gamepad");

    // The most recently added or used gamepad; null when none is connected.
    [[nodiscard]] static Gamepad* current();
    // Every connected gamepad, in the order they were added.
    [[nodiscard]] static std::vector<Gamepad*> all();

    [[nodiscard]] const StickControl& leftStick() const { return leftStick_; }
    [[nodiscard]] const StickControl& rightStick() const { return rightStick_; }
    [[nodiscard]] const DpadControl& dpad() const { return dpad_; }
    [[nodiscard]] const ButtonControl& buttonSouth() const { return buttonSouth_; }
    [[nodiscard]] const ButtonControl& buttonEast() const { return buttonEast_; }
    [[nodiscard]] const ButtonControl& buttonWest() const { return buttonWest_; }
    [[nodiscard]] const ButtonControl& buttonNorth() const { return buttonNorth_; }
    [[nodiscard]] const ButtonControl& leftShoulder() const { return leftShoulder_; }
    [[nodiscard]] const ButtonControl& rightShoulder() const { return rightShoulder_; }
    [[nodiscard]] const ButtonControl& leftTrigger() const { return leftTrigger_; }
    [[nodiscard]] const ButtonControl& rightTrigger() const { return rightTrigger_; }
    [[nodiscard]] const ButtonControl& startButton() const { return startButton_; }
    [[nodiscard]] const ButtonControl& selectButton() const { return selectButton_; }
    [[nodiscard]] const ButtonControl& leftStickButton() const { return leftStickButton_; }
    [[nodiscard]] const ButtonControl& rightStickButton() const { return rightStickButton_; }
    // The same buttons by kind; throws std::out_of_range for values outside GamepadButton.
    [[nodiscard]] const ButtonControl& button(GamepadButton which) const;

    // Both sticks inside the dead zone, no button held, triggers below the dead zone: a pad lying
    // on the table, whatever noise its sticks report.
    [[nodiscard]] bool isAtRest() const;

private:
    StickControl leftStick_;
    StickControl rightStick_;
    DpadControl dpad_;
    ButtonControl buttonSouth_;
    ButtonControl buttonEast_;
    ButtonControl buttonWest_;
    ButtonControl buttonNorth_;
    ButtonControl leftShoulder_;
    ButtonControl rightShoulder_;
    ButtonControl leftTrigger_;
    ButtonControl rightTrigger_;
    ButtonControl startButton_;
    ButtonControl selectButton_;
    ButtonControl leftStickButton_;
    ButtonControl rightStickButton_;
};

}  // namespace engine
