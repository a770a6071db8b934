#pragma once
// Movement from WASD and the arrow keys. Hands over to a gamepad as soon as one is used.

#include "game/ExtraComponents/ControlSystem/DeviceControl.h"

namespace Vornay {

class KeyboardControl : public DeviceControl {
public:
    void Initialise() { InitialiseFor(InputType::Keyboard); }
    void Update() override;

    template <class V>
    void Fields(V&) {}
};

}  // namespace Vornay
