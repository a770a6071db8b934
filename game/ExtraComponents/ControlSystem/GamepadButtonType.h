/*
 * Names the gamepad buttons that game code can ask about, with fixed numeric values.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Vornay {

ENGINE_ENUM(GamepadButtonType, A = 0, B = 1, X = 2, Y = 3, Start = 4, DLeft = 5, DRight = 6, DUp = 7, DDown = 8, RB = 9,
            LB = 10, L3 = 11, R3 = 12)

}  // namespace Vornay
