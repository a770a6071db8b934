/*
 * Lets a device behaviour become the movement source only if Control holds its input type, and
 * passes raw directions through the movement filter.
 */
#include "game/ExtraComponents/ControlSystem/DeviceControl.h"

#include "game/ExtraComponents/ControlSystem/Control.h"
#include "game/ExtraComponents/ControlSystem/MovementInputFilter.h"

namespace Vornay {

void DeviceControl::InitialiseFor(InputType own) {
    if (Control::GetInputType() != own) {
        // SetControl is not reached on this path, so the source that is already current stays.
        SetEnabled(false);
        return;
    }
    Control::SetControl(this);
    isMovementControlActive = true;
}

void DeviceControl::ApplyMovement(const engine::Vector3& raw) {
    MovementInputFilter::Apply(raw, movementInput, isMovementInputNonZero, onMovementInputActivated);
}

}  // namespace Vornay
