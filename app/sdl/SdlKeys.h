#pragma once
// SDL's physical key and controller button codes as the engine's keys and gamepad buttons.

#include <SDL_gamecontroller.h>
#include <SDL_scancode.h>

#include <optional>

#include "engine/input/GamepadButton.h"
#include "engine/input/Key.h"

namespace engine {

class SdlKeys {
public:
    // Key::None for keys the engine does not know.
    [[nodiscard]] static Key KeyFor(SDL_Scancode scancode);
    [[nodiscard]] static std::optional<GamepadButton> ButtonFor(SDL_GameControllerButton button);
};

}  // namespace engine
