/*
 * Feeds SDL events into the engine's keyboard, gamepad and touchscreen. Handle is the entry point:
 * it translates codes through SdlKeys and passes the results to InputFeeder, while connection
 * events open or close the one controller held at a time. The controller's instance id decides
 * which controller events are accepted. Stick positions and the mouse-down flag are kept between
 * events, because a single SDL event carries only part of that state.
 */
#include "app/sdl/SdlInput.h"

#include <string>

#include "app/frontend/PointerMapping.h"
#include "app/sdl/SdlKeys.h"
#include "engine/core/Screen.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputFeeder.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Touchscreen.h"

namespace engine {

namespace {

// The negative half of a signed 16-bit range is one step longer, so each half has its own divisor:
// -32768 gives exactly -1 and 32767 exactly 1.
float Axis(Sint16 value) {
    return value < 0 ? static_cast<float>(value) / 32768.0f : static_cast<float>(value) / 32767.0f;
}

}  // namespace

SdlInput::~SdlInput() {
    // The engine's devices belong to the world; only SDL's handle is ours.
    if (controller_) SDL_GameControllerClose(controller_);
}

// Mouse positions come in window points while Screen is sized from the renderer's output, and the
// two differ on high-DPI displays, so both sizes are passed on.
Vector2 SdlInput::ToScreen(int x, int y, int windowWidth, int windowHeight) const {
    return PointerMapping::ToScreen(static_cast<float>(x), static_cast<float>(y), windowWidth, windowHeight,
                                    Screen::width(), Screen::height());
}

void SdlInput::OpenController(int deviceIndex) {
    // The controller already open wins; another one plugged in meanwhile is ignored until
    // CloseController has cleared the handle.
    if (controller_ || !SDL_IsGameController(deviceIndex)) return;
    controller_ = SDL_GameControllerOpen(deviceIndex);
    if (!controller_) return;
    // Later button, axis and removal events name the controller by this instance id, not by the
    // device index used to open it.
    controllerId_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_));
    const char* name = SDL_GameControllerName(controller_);
    gamepad_ = InputSystem::AddDevice<Gamepad>(name ? std::string(name) : std::string("Gamepad"));
    // Otherwise the first event for one axis would be fed together with the other axis as the
    // previous controller left it.
    leftStick_ = rightStick_ = Vector2::zero;
}

void SdlInput::CloseController() {
    if (gamepad_) InputSystem::RemoveDevice(gamepad_);
    if (controller_) SDL_GameControllerClose(controller_);
    gamepad_ = nullptr;
    controller_ = nullptr;
    // SDL's instance ids are not negative, so -1 matches no controller's events.
    controllerId_ = -1;
}

void SdlInput::OpenFirstController() {
    // An index that is no game controller, or fails to open, leaves controller_ null and the loop
    // tries the next.
    for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i) OpenController(i);
}

void SdlInput::Handle(const SDL_Event& event, int windowWidth, int windowHeight) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key makes SDL repeat the key-down event; only the first one counts as a
            // press.
            if (event.key.repeat) break;
            const Keyboard* keyboard = Keyboard::current();
            const Key key = SdlKeys::KeyFor(event.key.keysym.scancode);
            if (!keyboard || key == Key::None) break;
            if (event.type == SDL_KEYDOWN) {
                InputFeeder::Press(keyboard->key(key));
            } else {
                InputFeeder::Release(keyboard->key(key));
            }
            break;
        }
        // For an added device `which` is a device index; for a removed one it is an instance id.
        case SDL_CONTROLLERDEVICEADDED: OpenController(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (event.cdevice.which == controllerId_) {
                CloseController();
                // Another controller may have been connected all along, and SDL will not announce
                // it again.
                OpenFirstController();
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            if (!gamepad_ || event.cbutton.which != controllerId_) break;
            const auto button = SdlKeys::ButtonFor(static_cast<SDL_GameControllerButton>(event.cbutton.button));
            if (!button) break;
            if (event.type == SDL_CONTROLLERBUTTONDOWN) {
                InputFeeder::Press(gamepad_->button(*button));
            } else {
                InputFeeder::Release(gamepad_->button(*button));
            }
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            if (!gamepad_ || event.caxis.which != controllerId_) break;
            const float v = Axis(event.caxis.value);
            // SDL's stick y grows downward; the engine's upward.
            switch (event.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX:
                    leftStick_.x = v;
                    // Both components are fed although one changed: a full push right and then up
                    // gives (1, 0), then (1, 1).
                    InputFeeder::Set(gamepad_->leftStick(), leftStick_);
                    break;
                case SDL_CONTROLLER_AXIS_LEFTY:
                    leftStick_.y = -v;
                    InputFeeder::Set(gamepad_->leftStick(), leftStick_);
                    break;
                case SDL_CONTROLLER_AXIS_RIGHTX:
                    rightStick_.x = v;
                    InputFeeder::Set(gamepad_->rightStick(), rightStick_);
                    break;
                case SDL_CONTROLLER_AXIS_RIGHTY:
                    rightStick_.y = -v;
                    InputFeeder::Set(gamepad_->rightStick(), rightStick_);
                    break;
                case SDL_CONTROLLER_AXIS_TRIGGERLEFT: InputFeeder::Set(gamepad_->leftTrigger(), v); break;
                case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: InputFeeder::Set(gamepad_->rightTrigger(), v); break;
                default: break;
            }
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
            // The flag is set only when a touch really begins, so motion and release without one
            // are dropped.
            if (event.button.button != SDL_BUTTON_LEFT || mouseDown_ || !Touchscreen::current()) break;
            mouseDown_ = true;
            InputFeeder::BeginTouch(kMouseTouchId, ToScreen(event.button.x, event.button.y, windowWidth, windowHeight));
            break;
        case SDL_MOUSEMOTION:
            if (!mouseDown_ || !Touchscreen::current()) break;
            InputFeeder::MoveTouch(kMouseTouchId, ToScreen(event.motion.x, event.motion.y, windowWidth, windowHeight));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            // Cleared before the touchscreen check, so that a vanished touchscreen cannot leave
            // the button held and block the next press.
            mouseDown_ = false;
            if (!Touchscreen::current()) break;
            // The finger is moved first so that the touch ends where the button was released.
            InputFeeder::MoveTouch(kMouseTouchId, ToScreen(event.button.x, event.button.y, windowWidth, windowHeight));
            InputFeeder::EndTouch(kMouseTouchId);
            break;
        default: break;
    }
}

}  // namespace engine
