#pragma once
// A rigid body's authored interpolation (stored; transforms follow the physics step directly).

#include "engine/core/Enum.h"

namespace engine {

ENGINE_ENUM(RigidbodyInterpolation, None = 0, Interpolate = 1, Extrapolate = 2)

}  // namespace engine
