/*
 * Names the forms an obstacle can take: capsule or box.
 */
#pragma once

#include "engine/core/Enum.h"

namespace engine {

ENGINE_ENUM(NavMeshObstacleShape, Capsule = 0, Box = 1)

}  // namespace engine
