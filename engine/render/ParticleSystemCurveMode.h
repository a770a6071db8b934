#pragma once
// How a particle value is chosen: a constant, a curve over the system's cycle, or random between two.

#include "engine/core/Enum.h"

namespace engine {

ENGINE_ENUM(ParticleSystemCurveMode, Constant = 0, Curve = 1, TwoCurves = 2, TwoConstants = 3)

}  // namespace engine
