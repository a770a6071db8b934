/*
 * Stores what the panel hands each button, its index and the panel itself, and plays the shared
 * press sound for the subclasses.
 */
#include "game/ExtraComponents/SettingsPanel/SettingsButtonBase.h"

#include "engine/assets/Registration.h"
#include "engine/core/MethodRegistry.h"
#include "game/ExtraComponents/SettingsPanel/SettingsPanel.h"
#include "game/Modules/AudioController/AudioController.h"

namespace Vornay {

ENGINE_COMPONENT(SettingsButtonBase);
ENGINE_METHOD(SettingsButtonBase, OnClick);

void SettingsButtonBase::Init(int index_, SettingsPanel* panel) {
    index = index_;
    settingsPanel = panel;
    // Null when the object's transform is not a RectTransform, which is why users of
    // RectTransform() test it.
    rectTransform = dynamic_cast<engine::RectTransform*>(transform());
}

void SettingsButtonBase::PlayButtonSound() {
    const Sounds* sounds = AudioController::GetSounds();
    if (sounds && sounds->buttonSound) AudioController::PlaySound(sounds->buttonSound, 1.0f, 1.0f, 0.0f);
}

}  // namespace Vornay
