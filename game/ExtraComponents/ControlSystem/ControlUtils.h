#pragma once

#include "game/ExtraComponents/ControlSystem/InputType.h"

namespace Vornay {

class ControlUtils {
public:
    // The input this build starts with when the control module selects it automatically.
    [[nodiscard]] static InputType GetCurrentInputType() { return InputType::UIJoystick; }
};

}  // namespace Vornay
