#pragma once
// The current movement source, and switching between keyboard and gamepad at run time. The level
// controller switches movement on and off through it.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/ExtraComponents/ControlSystem/GamepadData.h"
#include "game/ExtraComponents/ControlSystem/IControlBehavior.h"
#include "game/ExtraComponents/ControlSystem/InputType.h"

namespace Vornay {

using OnInputChangedCallback = engine::Event<InputType>;

class Control {
public:
    static void Initialise(InputType inputType, GamepadData* gamepadData);

    [[nodiscard]] static InputType GetInputType() { return inputType; }
    // Null until a behaviour made itself current (or after it was destroyed).
    [[nodiscard]] static IControlBehavior* CurrentControl() { return currentControl.Get(); }
    [[nodiscard]] static GamepadData* GetGamepadData() { return gamepadData; }
    static OnInputChangedCallback& OnInputChanged() { return onInputChanged; }

    static void SetControl(IControlBehavior* behaviour);
    static void EnableMovementControl();
    static void DisableMovementControl();
    // Keyboard or Gamepad: replaces the current keyboard or gamepad behaviour on the start-up
    // object with the new one.
    static void ChangeInputType(InputType type);

    static void Reset();

private:
    static inline InputType inputType = InputType::Keyboard;
    static inline engine::Ref<IControlBehavior> currentControl;
    static inline GamepadData* gamepadData = nullptr;
    static inline OnInputChangedCallback onInputChanged;
};

}  // namespace Vornay
