/*
 * Builds one button per key and derives the any-key control from them after the frame's events.
 * Buttons are added in enumeration order, so a key's value is also its control index.
 */
#include "engine/input/Keyboard.h"

#include <stdexcept>

#include "engine/input/InputSystem.h"

namespace engine {

// anyKey_ is not passed to AddControl, so its index stays -1 and InputFeeder refuses it.
Keyboard::Keyboard(std::string name) : InputDevice(std::move(name)), anyKey_(*this, "anyKey") {
    keys_.reserve(kKeyCount);
    for (int k = 0; k < kKeyCount; ++k) {
        keys_.push_back(std::make_unique<ButtonControl>(*this, EnumToString(static_cast<Key>(k))));
        AddControl(*keys_.back());
    }
}

Keyboard* Keyboard::current() { return InputSystem::Current<Keyboard>(); }

const ButtonControl& Keyboard::key(Key key) const {
    const int k = static_cast<int>(key);
    if (k < 0 || k >= kKeyCount) throw std::out_of_range("Keyboard::key: not a key value " + std::to_string(k));
    return *keys_[static_cast<std::size_t>(k)];
}

void Keyboard::EndFrameEvents() {
    bool held = false;
    bool pressed = false;
    bool released = false;
    for (const auto& k : keys_) {
        held = held || k->isPressed();
        pressed = pressed || k->wasPressedThisFrame();
        released = released || k->wasReleasedThisFrame();
    }
    // One key held while another is released gives held and released together.
    anyKey_.SetDerived(held, pressed, released);
}

}  // namespace engine
