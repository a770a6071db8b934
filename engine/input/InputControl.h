#pragma once
// Base of a device's controls (buttons, sticks); a control belongs to exactly one device.

#include <string>

#include "engine/math/Vector2.h"

namespace engine {

class InputDevice;

class InputControl {
public:
    virtual ~InputControl() = default;
    InputControl(const InputControl&) = delete;
    InputControl& operator=(const InputControl&) = delete;

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] InputDevice* device() const { return device_; }
    // Position in the device's control list; -1 for derived controls that cannot be fed.
    [[nodiscard]] int index() const { return index_; }

protected:
    InputControl(InputDevice& device, std::string name) : device_(&device), name_(std::move(name)) {}

private:
    friend class InputDevice;
    virtual void ApplyValue(Vector2 value) = 0;
    virtual void BeginFrame() {}

    InputDevice* device_;
    std::string name_;
    int index_ = -1;
};

}  // namespace engine
