/*
 * Tells the three movement sources apart, with fixed numeric values.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Vornay {

ENGINE_ENUM(InputType, Keyboard = 0, UIJoystick = 1, Gamepad = 2)

}  // namespace Vornay
