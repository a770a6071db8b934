/*
 * Keeps isActive as the shown state: Start loads it from ReadState, and a click flips it and
 * passes it to WriteState, both supplied by the subclass.
 */
#include "game/ExtraComponents/SettingsPanel/SettingsToggleButton.h"

#include "engine/assets/Registration.h"

namespace Vornay {

ENGINE_COMPONENT(SettingsToggleButton);

void SettingsToggleButton::Start() {
    isActive = ReadState();
    ShowState();
}

void SettingsToggleButton::OnClick() {
    isActive = !isActive;
    ShowState();
    WriteState(isActive);
    // Played after the write, so the sound is requested under the new setting.
    PlayButtonSound();
}

void SettingsToggleButton::ShowState() {
    if (auto* image = imageRef.Get()) image->SetSprite(isActive ? activeSprite : disableSprite);
}

}  // namespace Vornay
