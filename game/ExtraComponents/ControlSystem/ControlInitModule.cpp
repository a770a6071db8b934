/*
 * Sets up movement input at start-up: settles the input type, hands it to Control with the gamepad
 * data, then adds the matching device behaviour.
 */
#include "game/ExtraComponents/ControlSystem/ControlInitModule.h"

#include "engine/assets/Registration.h"
#include "game/ExtraComponents/ControlSystem/Control.h"
#include "game/ExtraComponents/ControlSystem/ControlUtils.h"
#include "game/ExtraComponents/ControlSystem/GamepadControl.h"
#include "game/ExtraComponents/ControlSystem/KeyboardControl.h"
#include "game/Modules/Initialiser/Initialiser.h"

namespace Vornay {

ENGINE_ASSET(ControlInitModule);

void ControlInitModule::CreateComponent(Initialiser* initialiser) {
    if (selectAutomatically) inputType = ControlUtils::GetCurrentInputType();
    // Has to come before the behaviours' Initialise, which disables them unless Control already
    // holds their type.
    Control::Initialise(inputType, gamepadData);

    engine::GameObject* host = initialiser ? initialiser->gameObject() : nullptr;
    // Without a host, Control still has its type and data, but no behaviour is made.
    if (!host) return;
    if (inputType == InputType::Keyboard) {
        host->AddComponent<KeyboardControl>()->Initialise();
    } else if (inputType == InputType::Gamepad) {
        host->AddComponent<GamepadControl>()->Initialise();
    }
}

}  // namespace Vornay
