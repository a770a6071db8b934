#pragma once
// The start-up module of movement input: picks the input type and, for keyboard or gamepad, puts
// that behaviour on the start-up object (the joystick belongs to the game page).

#include "game/ExtraComponents/ControlSystem/GamepadData.h"
#include "game/ExtraComponents/ControlSystem/InputType.h"
#include "game/Modules/Initialiser/InitModule.h"

namespace Vornay {

class ControlInitModule : public InitModule {
public:
    ControlInitModule() { moduleName = "Control Manager"; }

    // Overrides inputType with the build's own choice.
    bool selectAutomatically = true;
    InputType inputType = InputType::Keyboard;
    GamepadData* gamepadData = nullptr;

    void CreateComponent(Initialiser* initialiser) override;

    template <class V>
    void Fields(V& v) {
        InitModule::Fields(v);
        v("selectAutomatically", selectAutomatically);
        v("inputType", inputType);
        v("gamepadData", gamepadData);
    }
};

}  // namespace Vornay
