#pragma once
// What the player character reads its movement from: the joystick, the keyboard or a gamepad.

#include "engine/math/Vector3.h"
#include "game/Scripts/Utils/SimpleCallback.h"

namespace Vornay {

class IControlBehavior {
public:
    virtual ~IControlBehavior() = default;

    // In the ground plane (y = 0), length at most 1.
    [[nodiscard]] virtual engine::Vector3 MovementInput() const = 0;
    [[nodiscard]] virtual bool IsMovementInputNonZero() const = 0;
    virtual void EnableMovementControl() = 0;
    virtual void DisableMovementControl() = 0;
    virtual void ResetControl() = 0;
    // Raised when movement starts.
    virtual SimpleEvent& OnMovementInputActivated() = 0;
};

}  // namespace Vornay
