/*
 * Adds up the held movement keys each frame and passes the resulting ground-plane vector to
 * ApplyMovement. A gamepad in use is checked first and ends the update.
 */
#include "game/ExtraComponents/ControlSystem/KeyboardControl.h"

#include "engine/assets/Registration.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Keyboard.h"
#include "game/ExtraComponents/ControlSystem/Control.h"

namespace Vornay {

ENGINE_COMPONENT(KeyboardControl);

void KeyboardControl::Update() {
    if (const engine::Gamepad* pad = engine::Gamepad::current()) {
        if (pad->wasUpdatedThisFrame() && !pad->isAtRest()) {
            // Destroys this behaviour.
            Control::ChangeInputType(InputType::Gamepad);
            // Leave at once: the lines below read members of an object that no longer exists.
            return;
        }
    }
    const engine::Keyboard* keyboard = engine::Keyboard::current();
    if (!isMovementControlActive || !keyboard) return;

    using engine::Key;
    auto held = [keyboard](Key a, Key b) { return keyboard->key(a).isPressed() || keyboard->key(b).isPressed(); };
    float x = 0.0f;
    float z = 0.0f;
    // Opposite keys cancel out: D with A gives x = 0, while D with W gives (1, 0, 1).
    if (held(Key::D, Key::RightArrow)) x += 1.0f;
    if (held(Key::A, Key::LeftArrow)) x -= 1.0f;
    if (held(Key::W, Key::UpArrow)) z += 1.0f;
    if (held(Key::S, Key::DownArrow)) z -= 1.0f;
    ApplyMovement({x, 0.0f, z});
}

}  // namespace Vornay
