#pragma once

#include "engine/core/Enum.h"

namespace engine {

// What a build source describes: triangles, or a box filled solid.
ENGINE_ENUM(NavMeshBuildSourceShape, Mesh = 0, Box = 2)

}  // namespace engine
