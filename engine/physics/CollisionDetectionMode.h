#pragma once
// A rigid body's authored collision detection mode (stored; every body is stepped discretely).

#include "engine/core/Enum.h"

namespace engine {

ENGINE_ENUM(CollisionDetectionMode, Discrete = 0, Continuous = 1, ContinuousDynamic = 2, ContinuousSpeculative = 3)

}  // namespace engine
