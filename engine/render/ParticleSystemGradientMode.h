#pragma once
// How a particle colour is chosen: one colour, a gradient over the cycle, random between two
// colours, or a random point of a gradient.

#include "engine/core/Enum.h"

namespace engine {

ENGINE_ENUM(ParticleSystemGradientMode, Color = 0, Gradient = 1, TwoColors = 2, RandomColor = 4)

}  // namespace engine
