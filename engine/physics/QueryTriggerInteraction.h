#pragma once
// Whether a physics query sees trigger colliders.

#include "engine/core/Enum.h"

namespace engine {

// UseGlobal follows the physics settings' queriesHitTriggers (true unless authored otherwise).
ENGINE_ENUM(QueryTriggerInteraction, UseGlobal = 0, Ignore = 1, Collide = 2)

}  // namespace engine
