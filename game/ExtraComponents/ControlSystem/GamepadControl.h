#pragma once
// Movement from a gamepad's left stick. Hands over to the keyboard when the pad goes away or a key
// is pressed.

#include "game/ExtraComponents/ControlSystem/DeviceControl.h"
#include "game/ExtraComponents/ControlSystem/GamepadButtonType.h"

namespace Vornay {

class GamepadControl : public DeviceControl {
public:
    void Initialise() { InitialiseFor(InputType::Gamepad); }
    void Update() override;

    // Whether that control of the current gamepad went down this frame; false without a gamepad.
    [[nodiscard]] static bool WasButtonPressedThisFrame(GamepadButtonType button);

    template <class V>
    void Fields(V&) {}
};

}  // namespace Vornay
