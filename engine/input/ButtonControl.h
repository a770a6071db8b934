#pragma once
// A key or button, digital or analog (triggers): held, pressed this frame, released this frame.

#include "engine/input/InputControl.h"

namespace engine {

class ButtonControl final : public InputControl {
public:
    // Values at or above this count as pressed.
    static constexpr float kPressPoint = 0.5f;

    ButtonControl(InputDevice& device, std::string name) : InputControl(device, std::move(name)) {}

    [[nodiscard]] float ReadValue() const { return value_; }
    [[nodiscard]] bool isPressed() const { return value_ >= kPressPoint; }
    // Went down / up during this frame's input; a press and release within one frame sets both.
    [[nodiscard]] bool wasPressedThisFrame() const { return pressedThisFrame_; }
    [[nodiscard]] bool wasReleasedThisFrame() const { return releasedThisFrame_; }

private:
    friend class Keyboard;
    // For controls derived from others (any key): sets the state directly.
    void SetDerived(bool pressed, bool pressedThisFrame, bool releasedThisFrame);
    void ApplyValue(Vector2 value) override;
    void BeginFrame() override;

    float value_ = 0.0f;
    bool pressedThisFrame_ = false;
    bool releasedThisFrame_ = false;
};

}  // namespace engine
