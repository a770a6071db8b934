#pragma once
// Which clock advances an animator: the frame's scaled time, the physics steps, or unscaled time
// (animations that play while the game is paused).

#include "engine/core/Enum.h"

namespace engine {

ENGINE_ENUM(AnimatorUpdateMode, Normal = 0, AnimatePhysics = 1, UnscaledTime = 2)

}  // namespace engine
