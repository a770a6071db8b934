/*
 * Connects the toggle to the vibration flag held by AudioController, the same flag that Vibration
 * checks before it starts a pulse.
 */
#include "game/ExtraComponents/SettingsPanel/SettingsVibrationToggleButton.h"

#include "engine/assets/Registration.h"
#include "game/Modules/AudioController/AudioController.h"

namespace Vornay {

ENGINE_COMPONENT(SettingsVibrationToggleButton);

bool SettingsVibrationToggleButton::ReadState() const { return AudioController::IsVibrationEnabled(); }

void SettingsVibrationToggleButton::WriteState(bool state) { AudioController::SetVibrationState(state); }

}  // namespace Vornay
