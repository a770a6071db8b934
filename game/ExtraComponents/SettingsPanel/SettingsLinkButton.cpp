#include "game/ExtraComponents/SettingsPanel/SettingsLinkButton.h"

#include "engine/assets/Registration.h"
#include "engine/core/Application.h"

namespace Vornay {

ENGINE_COMPONENT(SettingsLinkButton);

void SettingsLinkButton::OnClick() {
    // The opener refuses addresses outside its allowed schemes and says so in the log.
    engine::Application::OpenURL(url);
    PlayButtonSound();
}

}  // namespace Vornay
