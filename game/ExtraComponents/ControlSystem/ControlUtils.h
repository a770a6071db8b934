#pragma once

#include "game/ExtraComponents/ControlSystem/InputType.h"

namespace Vornay {

class ControlUtils {
public:
    // The input this device starts with when the control module selects it automatically: the
    // on-screen joystick on a touch device. The executable says otherwise for a device whose
    // player holds a keyboard or gamepad, before the first scene loads.
    [[nodiscard]] static InputType GetCurrentInputType() { return deviceInputType; }
    static void SetCurrentInputType(InputType type) { deviceInputType = type; }

private:
    static inline InputType deviceInputType = InputType::UIJoystick;
};

}  // namespace Vornay
