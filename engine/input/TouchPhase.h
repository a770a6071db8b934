#pragma once
// Where a touch is in its life during the current frame.

#include "engine/core/Enum.h"

namespace engine {

ENGINE_ENUM(TouchPhase, None = 0, Began = 1, Moved = 2, Ended = 3, Canceled = 4, Stationary = 5)

}  // namespace engine
