#pragma once
// One finger (or the mouse fed as a finger) on a touchscreen, as seen during the current frame.

#include "engine/input/TouchPhase.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Touch {
    int touchId = 0;
    Vector2 position;       // screen pixels, origin bottom-left
    Vector2 delta;          // movement during this frame
    Vector2 startPosition;  // where it began
    TouchPhase phase = TouchPhase::None;
    // Began / ended during this frame; both are true for a tap that came and went within one frame.
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;

    [[nodiscard]] bool isInProgress() const {
        return phase == TouchPhase::Began || phase == TouchPhase::Moved || phase == TouchPhase::Stationary;
    }
};

}  // namespace engine
