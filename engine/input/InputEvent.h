#pragma once
// A queued state change for one device, applied at the start of the next frame.

#include "engine/math/Vector2.h"

namespace engine {

struct InputEvent {
    enum class Kind { Control, TouchBegin, TouchMove, TouchEnd, TouchCancel };
    int deviceId = 0;
    Kind kind = Kind::Control;
    int index = 0;  // the control's index on its device, or the touch id
    Vector2 value;  // button value in x, stick value, or touch position
};

}  // namespace engine
