/*
 * Turns the authored list of button icons into a map; GetButtonIcon finds nothing until Initialise
 * has run.
 */
#include "game/ExtraComponents/ControlSystem/GamepadData.h"

#include "engine/assets/Registration.h"

namespace Vornay {

ENGINE_ASSET(GamepadData);

void GamepadData::Initialise() {
    // Emptied first, so a repeated call drops buttons that have left the list.
    icons.clear();
    for (const ButtonData& entry : data) icons[entry.button] = entry.icon;
}

engine::Sprite* GamepadData::GetButtonIcon(GamepadButtonType button) const {
    const auto it = icons.find(button);
    return it == icons.end() ? nullptr : it->second;
}

}  // namespace Vornay
