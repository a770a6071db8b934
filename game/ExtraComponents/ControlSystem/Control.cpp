/*
 * Keeps one shared movement source and forwards the movement switches to it, doing nothing while
 * there is none. A keyboard or gamepad behaviour makes itself current from its own Initialise,
 * through SetControl, if inputType matches its kind. ChangeInputType relies on that: it sets the
 * type, destroys the old device behaviour, adds the new one and then tells the listeners.
 */
#include "game/ExtraComponents/ControlSystem/Control.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/ExtraComponents/ControlSystem/ControlUtils.h"
#include "game/ExtraComponents/ControlSystem/GamepadControl.h"
#include "game/ExtraComponents/ControlSystem/KeyboardControl.h"
#include "game/Modules/Initialiser/Initialiser.h"

namespace Vornay {

namespace {

// Hooks the reset during static initialisation; the variable exists only to run the lambda.
[[maybe_unused]] const bool resetHooked = [] {
    engine::Engine::onReset().Add([] {
        Control::Reset();
        ControlUtils::SetCurrentInputType(InputType::UIJoystick);
    });
    return true;
}();

template <class T>
T* AddBehaviour(engine::GameObject& host, bool movementActive) {
    T* behaviour = host.AddComponent<T>();
    behaviour->Initialise();
    // Initialise switches movement on, so an off state can only be carried over after it.
    if (!movementActive) behaviour->DisableMovementControl();
    return behaviour;
}

}  // namespace

void Control::Initialise(InputType type, GamepadData* data) {
    inputType = type;
    gamepadData = data;
    if (gamepadData) gamepadData->Initialise();
}

void Control::SetControl(IControlBehavior* behaviour) { currentControl = behaviour; }

void Control::EnableMovementControl() {
    if (IControlBehavior* current = currentControl.Get()) current->EnableMovementControl();
}

void Control::DisableMovementControl() {
    if (IControlBehavior* current = currentControl.Get()) current->DisableMovementControl();
}

void Control::ChangeInputType(InputType type) {
    // Only the keyboard and gamepad behaviours are made at run time.
    if (type != InputType::Keyboard && type != InputType::Gamepad) return;
    // Set before the new behaviour is added, because its Initialise compares its own type with
    // this one and disables itself on a mismatch.
    inputType = type;

    engine::GameObject* host = Initialiser::InitialiserGameObject.Get();
    // The switch keeps movement as it was: a pad picked up in a menu must not start the character.
    bool movementActive = true;
    IControlBehavior* current = currentControl.Get();
    auto* previous = dynamic_cast<DeviceControl*>(current);
    if (previous) movementActive = previous->IsMovementControlActive();
    if (previous) {
        if (!host) host = previous->gameObject();
        engine::Object::Destroy(previous);
    }
    // Without a host nothing replaces the old source, and this keeps the forwarding calls away
    // from it.
    currentControl = nullptr;

    if (host) {
        if (type == InputType::Keyboard) {
            AddBehaviour<KeyboardControl>(*host, movementActive);
        } else {
            AddBehaviour<GamepadControl>(*host, movementActive);
        }
    }
    // Raised last, so that listeners asking for the current control get the new one.
    onInputChanged.Invoke(type);
}

void Control::Reset() {
    inputType = InputType::Keyboard;
    currentControl = nullptr;
    gamepadData = nullptr;
    onInputChanged.Clear();
}

}  // namespace Vornay
