/*
 * Maps the toggle onto the audio volume. A volume other than 0 reads as on, so 0.4 switched off
 * and on again becomes 1.
 */
#include "game/ExtraComponents/SettingsPanel/SettingsSoundToggleButton.h"

#include "engine/assets/Registration.h"
#include "game/Modules/AudioController/AudioController.h"

namespace Vornay {

ENGINE_COMPONENT(SettingsSoundToggleButton);

bool SettingsSoundToggleButton::ReadState() const { return AudioController::GetVolume() != 0.0f; }

void SettingsSoundToggleButton::WriteState(bool state) { AudioController::SetVolume(state ? 1.0f : 0.0f); }

}  // namespace Vornay
