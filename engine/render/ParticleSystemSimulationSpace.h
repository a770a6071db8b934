#pragma once
// Whether particles move with their system (Local) or stay where they were emitted (World).

#include "engine/core/Enum.h"

namespace engine {

ENGINE_ENUM(ParticleSystemSimulationSpace, Local = 0, World = 1)

}  // namespace engine
