#pragma once
// Movement from a gamepad's left stick. Hands over to the keyboard when the pad goes away or a key
// is pressed.

#include "engine/core/Behaviour.h"
#include "game/ExtraComponents/ControlSystem/GamepadButtonType.h"
#include "game/ExtraComponents/ControlSystem/IControlBehavior.h"

namespace Vornay {

class GamepadControl : public engine::Behaviour, public IControlBehavior {
public:
    // Becomes current and active when the input type is Gamepad; else disables itself.
    void Initialise();

    void Update() override;

    // Whether that control of the current gamepad went down this frame; false without a gamepad.
    [[nodiscard]] static bool WasButtonPressedThisFrame(GamepadButtonType button);

    [[nodiscard]] engine::Vector3 MovementInput() const override { return movementInput; }
    [[nodiscard]] bool IsMovementInputNonZero() const override { return isMovementInputNonZero; }
    [[nodiscard]] bool IsMovementControlActive() const { return isMovementControlActive; }
    void EnableMovementControl() override { isMovementControlActive = true; }
    void DisableMovementControl() override;
    void ResetControl() override;
    SimpleEvent& OnMovementInputActivated() override { return onMovementInputActivated; }

    template <class V>
    void Fields(V&) {}

private:
    engine::Vector3 movementInput;
    bool isMovementInputNonZero = false;
    bool isMovementControlActive = false;
    SimpleEvent onMovementInputActivated;
};

}  // namespace Vornay
