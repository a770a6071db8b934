#pragma once
// A directional pad: four buttons, read together as a direction.

#include "engine/input/ButtonControl.h"

namespace engine {

class DpadControl {
public:
    explicit DpadControl(InputDevice& device)
        : up_(device, "dpad/up"), down_(device, "dpad/down"), left_(device, "dpad/left"), right_(device, "dpad/right") {}

    [[nodiscard]] const ButtonControl& up() const { return up_; }
    [[nodiscard]] const ButtonControl& down() const { return down_; }
    [[nodiscard]] const ButtonControl& left() const { return left_; }
    [[nodiscard]] const ButtonControl& right() const { return right_; }
    // (right - left, up - down), diagonals normalised to length 1.
    [[nodiscard]] Vector2 ReadValue() const;

private:
    friend class Gamepad;
    ButtonControl up_;
    ButtonControl down_;
    ButtonControl left_;
    ButtonControl right_;
};

}  // namespace engine
