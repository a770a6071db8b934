#pragma once
// The buttons of a gamepad, for code that maps its own button kinds onto controls.

#include "engine/core/Enum.h"

namespace engine {

ENGINE_ENUM(GamepadButton, DpadUp, DpadDown, DpadLeft, DpadRight, North, East, South, West, LeftStick, RightStick,
            LeftShoulder, RightShoulder, Start, Select, LeftTrigger, RightTrigger)

}  // namespace engine
