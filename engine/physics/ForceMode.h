#pragma once
// How a force given to a rigid body is turned into a change of its velocity.

#include "engine/core/Enum.h"

namespace engine {

// Force and Acceleration act over one physics step; Impulse and VelocityChange at once.
// Force and Impulse are divided by the mass, the other two are not.
ENGINE_ENUM(ForceMode, Force = 0, Acceleration = 5, Impulse = 1, VelocityChange = 2)

}  // namespace engine
