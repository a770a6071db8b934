#pragma once
// Base of input devices (keyboard, gamepad, touchscreen). Devices are owned by the InputSystem;
// their state changes only at the start of a frame, from the events queued since the last one.

#include <string>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

class InputControl;

class InputDevice {
public:
    virtual ~InputDevice() = default;
    InputDevice(const InputDevice&) = delete;
    InputDevice& operator=(const InputDevice&) = delete;

    [[nodiscard]] const std::string& name() const { return name_; }
    // Unique for the run; 0 before the device is added.
    [[nodiscard]] int deviceId() const { return deviceId_; }
    // Connected; false once removed (the object stays valid until the world is reset).
    [[nodiscard]] bool added() const { return added_; }
    // Some event for this device was applied at the start of this frame.
    [[nodiscard]] bool wasUpdatedThisFrame() const { return updatedThisFrame_; }
    // Real time since start-up of its last event; negative when it never had one.
    [[nodiscard]] double lastUpdateTime() const { return lastUpdateTime_; }
    // Controls that events can address, by index.
    [[nodiscard]] const std::vector<InputControl*>& allControls() const { return controls_; }

protected:
    explicit InputDevice(std::string name) : name_(std::move(name)) {}
    void AddControl(InputControl& control);

    // Start of frame: forget this-frame edges before new events come in. A frame start and an end
    // with no event between must leave a state that another such pair keeps as it is: a device
    // that had no event is not polled again until it has one.
    virtual void BeginFrame();
    // Applies one event; the default sets the addressed control's value.
    virtual void Apply(const InputEvent& event);
    // After this frame's events: recompute derived state.
    virtual void EndFrameEvents() {}

private:
    friend class InputSystem;
    std::string name_;
    std::vector<InputControl*> controls_;
    int deviceId_ = 0;
    bool added_ = false;
    bool updatedThisFrame_ = false;
    bool settled_ = false;  // rolled over once with no event since: another roll changes nothing
    double lastUpdateTime_ = -1.0;
    long long recency_ = 0;  // stamp of the last add or update, for `current()`
};

}  // namespace engine
