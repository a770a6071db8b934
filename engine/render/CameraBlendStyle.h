#pragma once
// The shape of a blend between two virtual cameras.

#include "engine/core/Enum.h"

namespace engine {

ENGINE_ENUM(CameraBlendStyle, Cut = 0, EaseInOut = 1, EaseIn = 2, EaseOut = 3, Linear = 6)

}  // namespace engine
