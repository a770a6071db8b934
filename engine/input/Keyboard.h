#pragma once
// The keyboard: one button per key and an "any key" control.

#include <memory>
#include <vector>

#include "engine/input/ButtonControl.h"
#include "engine/input/InputDevice.h"
#include "engine/input/Key.h"

namespace engine {

class Keyboard final : public InputDevice {
public:
    explicit Keyboard(std::string name = "Keyboard");

    // The most recently added or used keyboard; null when none is connected.
    [[nodiscard]] static Keyboard* current();

    // Throws std::out_of_range for values outside the Key enumeration (Key::None is a valid, idle key).
    [[nodiscard]] const ButtonControl& key(Key key) const;
    // Held while any key is held; pressed / released this frame when any key went down / up.
    [[nodiscard]] const ButtonControl& anyKey() const { return anyKey_; }

protected:
    void EndFrameEvents() override;

private:
    std::vector<std::unique_ptr<ButtonControl>> keys_;
    ButtonControl anyKey_;
};

}  // namespace engine
