#pragma once
// What the keyboard and gamepad controls share: movement state, its switches and its event.

#include "engine/core/Behaviour.h"
#include "game/ExtraComponents/ControlSystem/IControlBehavior.h"
#include "game/ExtraComponents/ControlSystem/InputType.h"

namespace Vornay {

class DeviceControl : public engine::Behaviour, public IControlBehavior {
public:
    [[nodiscard]] engine::Vector3 MovementInput() const override { return movementInput; }
    [[nodiscard]] bool IsMovementInputNonZero() const override { return isMovementInputNonZero; }
    [[nodiscard]] bool IsMovementControlActive() const { return isMovementControlActive; }
    void EnableMovementControl() override { isMovementControlActive = true; }
    // Input held at that moment must not keep the character walking.
    void DisableMovementControl() override {
        isMovementControlActive = false;
        ResetControl();
    }
    void ResetControl() override {
        movementInput = engine::Vector3::zero;
        isMovementInputNonZero = false;
    }
    SimpleEvent& OnMovementInputActivated() override { return onMovementInputActivated; }

protected:
    // Becomes current and active when the input type is `own`; else disables itself.
    void InitialiseFor(InputType own);
    // Turns this frame's raw direction into the movement input.
    void ApplyMovement(const engine::Vector3& raw);

    engine::Vector3 movementInput;
    bool isMovementInputNonZero = false;
    bool isMovementControlActive = false;

private:
    SimpleEvent onMovementInputActivated;
};

}  // namespace Vornay
