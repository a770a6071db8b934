/*
 * Translates SDL scancodes and controller buttons into the engine's Key and GamepadButton values,
 * holding no state between calls. KeyFor computes keys in contiguous ranges by offset and searches
 * a table for the rest, while ButtonFor is a plain switch. Both have a result for codes without a
 * counterpart, which SdlInput::Handle checks before it touches a device.
 */
#include "app/sdl/SdlKeys.h"

#include <array>
#include <utility>

namespace engine {

namespace {

// Letters, digits and F keys are contiguous in both tables; the rest are listed one by one.
constexpr std::array<std::pair<SDL_Scancode, Key>, 49> kNamedKeys{{
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_GRAVE, Key::Backquote},
    {SDL_SCANCODE_APOSTROPHE, Key::Quote},
    {SDL_SCANCODE_SEMICOLON, Key::Semicolon},
    {SDL_SCANCODE_COMMA, Key::Comma},
    {SDL_SCANCODE_PERIOD, Key::Period},
    {SDL_SCANCODE_SLASH, Key::Slash},
    {SDL_SCANCODE_BACKSLASH, Key::Backslash},
    {SDL_SCANCODE_LEFTBRACKET, Key::LeftBracket},
    {SDL_SCANCODE_RIGHTBRACKET, Key::RightBracket},
    {SDL_SCANCODE_MINUS, Key::Minus},
    {SDL_SCANCODE_EQUALS, Key::Equals},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_RALT, Key::RightAlt},
    {SDL_SCANCODE_LCTRL, Key::LeftCtrl},
    {SDL_SCANCODE_RCTRL, Key::RightCtrl},
    {SDL_SCANCODE_LGUI, Key::LeftMeta},
    {SDL_SCANCODE_RGUI, Key::RightMeta},
    {SDL_SCANCODE_APPLICATION, Key::ContextMenu},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_LEFT, Key::LeftArrow},
    {SDL_SCANCODE_RIGHT, Key::RightArrow},
    {SDL_SCANCODE_UP, Key::UpArrow},
    {SDL_SCANCODE_DOWN, Key::DownArrow},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_PAGEUP, Key::PageUp},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_INSERT, Key::Insert},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_CAPSLOCK, Key::CapsLock},
    {SDL_SCANCODE_NUMLOCKCLEAR, Key::NumLock},
    {SDL_SCANCODE_PRINTSCREEN, Key::PrintScreen},
    {SDL_SCANCODE_SCROLLLOCK, Key::ScrollLock},
    {SDL_SCANCODE_PAUSE, Key::Pause},
    {SDL_SCANCODE_KP_ENTER, Key::NumpadEnter},
    {SDL_SCANCODE_KP_DIVIDE, Key::NumpadDivide},
    {SDL_SCANCODE_KP_MULTIPLY, Key::NumpadMultiply},
    {SDL_SCANCODE_KP_PLUS, Key::NumpadPlus},
    {SDL_SCANCODE_KP_MINUS, Key::NumpadMinus},
    {SDL_SCANCODE_KP_PERIOD, Key::NumpadPeriod},
    {SDL_SCANCODE_KP_EQUALS, Key::NumpadEquals},
    {SDL_SCANCODE_KP_0, Key::Numpad0},
    // ISO keyboards report the key at the US backslash's place as this one.
    {SDL_SCANCODE_NONUSHASH, Key::Backslash},
}};

// Valid only while the engine's enumerators from `first` onward run in the same order as SDL's
// codes; reordering Key within a range would silently remap keys.
Key Offset(Key first, int offset) { return static_cast<Key>(static_cast<int>(first) + offset); }

}  // namespace

// Scancodes name physical positions, so the result does not depend on the keyboard layout the user
// has chosen. The range tests come first and the table is searched only when they all miss.
Key SdlKeys::KeyFor(SDL_Scancode scancode) {
    const int code = static_cast<int>(scancode);
    // SDL_SCANCODE_D lies 3 past SDL_SCANCODE_A, so it becomes the key 3 past Key::A.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return Offset(Key::A, code - SDL_SCANCODE_A);
    // SDL lists 1..9 then 0, as the engine does.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_0) return Offset(Key::Digit1, code - SDL_SCANCODE_1);
    // F13 and above are not contiguous with F12 in SDL, and having no table entry either they end
    // as Key::None.
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return Offset(Key::F1, code - SDL_SCANCODE_F1);
    // SDL lists keypad 1..9 then 0; the engine 0..9.
    if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9) return Offset(Key::Numpad1, code - SDL_SCANCODE_KP_1);
    // Keypad 0 is found here: SDL puts it right after keypad 9, so an offset from Numpad1 would
    // land 9 places on instead of on Numpad0. A linear search is enough for 49 entries looked up
    // once per key event.
    for (const auto& [sdl, key] : kNamedKeys) {
        if (sdl == scancode) return key;
    }
    return Key::None;
}

// The four face buttons become compass positions: SDL's names follow the Xbox lettering, where A
// is the lowest button and Y the highest. Triggers are missing because SDL reports them as axes,
// which SdlInput handles itself.
std::optional<GamepadButton> SdlKeys::ButtonFor(SDL_GameControllerButton button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return GamepadButton::South;
        case SDL_CONTROLLER_BUTTON_B: return GamepadButton::East;
        case SDL_CONTROLLER_BUTTON_X: return GamepadButton::West;
        case SDL_CONTROLLER_BUTTON_Y: return GamepadButton::North;
        case SDL_CONTROLLER_BUTTON_BACK: return GamepadButton::Select;
        case SDL_CONTROLLER_BUTTON_START: return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return GamepadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return GamepadButton::RightStick;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return GamepadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return GamepadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return GamepadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GamepadButton::DpadRight;
        // Buttons such as the guide button end here, and the caller then ignores the event.
        default: return std::nullopt;
    }
}

}  // namespace engine
