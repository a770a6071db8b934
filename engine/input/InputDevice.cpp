/*
 * Keeps a device's controls in a list whose positions are the indices that events use, and passes
 * frame starts and control events on to them.
 */
#include "engine/input/InputDevice.h"

#include "engine/input/InputControl.h"

namespace engine {

void InputDevice::AddControl(InputControl& control) {
    control.index_ = static_cast<int>(controls_.size());
    controls_.push_back(&control);
}

void InputDevice::BeginFrame() {
    for (InputControl* c : controls_) c->BeginFrame();
}

void InputDevice::Apply(const InputEvent& event) {
    if (event.kind != InputEvent::Kind::Control) return;
    // An index outside the list drops the event without a log.
    if (event.index < 0 || event.index >= static_cast<int>(controls_.size())) return;
    controls_[static_cast<std::size_t>(event.index)]->ApplyValue(event.value);
}

}  // namespace engine
