#pragma once
// What stopping a particle system does to the particles already out.

#include "engine/core/Enum.h"

namespace engine {

ENGINE_ENUM(ParticleSystemStopBehavior, StopEmittingAndClear = 0, StopEmitting = 1)

}  // namespace engine
