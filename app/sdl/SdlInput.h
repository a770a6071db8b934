#pragma once
// SDL's input events fed to the engine's devices: the keyboard by physical key, the first game
// controller (connected and disconnected as it comes and goes) and the left mouse button as one
// finger on the touchscreen.

#include <SDL.h>

#include "engine/math/Vector2.h"

namespace engine {

class Gamepad;

class SdlInput {
public:
    // The finger id the mouse is fed as.
    static constexpr int kMouseTouchId = 1;

    SdlInput() = default;
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // One event; the window's size (in SDL window points) converts mouse positions to the screen.
    void Handle(const SDL_Event& event, int windowWidth, int windowHeight);

private:
    void OpenController(int deviceIndex);
    void CloseController();
    void OpenFirstController();
    [[nodiscard]] Vector2 ToScreen(int x, int y, int windowWidth, int windowHeight) const;

    SDL_GameController* controller_ = nullptr;
    SDL_JoystickID controllerId_ = -1;
    Gamepad* gamepad_ = nullptr;
    Vector2 leftStick_;
    Vector2 rightStick_;
    bool mouseDown_ = false;
};

}  // namespace engine
