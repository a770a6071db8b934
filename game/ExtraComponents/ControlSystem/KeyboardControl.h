#pragma once
// Movement from WASD and the arrow keys. Hands over to a gamepad as soon as one is used.

#include "engine/core/Behaviour.h"
#include "game/ExtraComponents/ControlSystem/IControlBehavior.h"

namespace Vornay {

class KeyboardControl : public engine::Behaviour, public IControlBehavior {
public:
    // Becomes current and active when the input type is Keyboard; else disables itself.
    void Initialise();

    void Update() override;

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
