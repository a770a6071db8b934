#pragma once
// How a looping tween continues after a run: from the start again, back and forth, or onwards by
// the same step.

#include "engine/core/Enum.h"

namespace Vornay {

ENGINE_ENUM(LoopType, Repeat = 0, Yoyo = 1, Increment = 2)

}  // namespace Vornay
