#pragma once
// A thumbstick: two axes in -1..1, read through the standard radial dead zone.

#include "engine/input/InputControl.h"

namespace engine {

class StickControl final : public InputControl {
public:
    // Below the lower bound a stick reads zero; above the upper bound it reads full length.
    static constexpr float kDeadzoneMin = 0.125f;
    static constexpr float kDeadzoneMax = 0.925f;

    StickControl(InputDevice& device, std::string name) : InputControl(device, std::move(name)) {}

    // With the dead zone applied, rescaled so that the usable range maps onto 0..1.
    [[nodiscard]] Vector2 ReadValue() const;
    [[nodiscard]] Vector2 ReadUnprocessedValue() const { return value_; }

private:
    void ApplyValue(Vector2 value) override;

    Vector2 value_;
};

}  // namespace engine
