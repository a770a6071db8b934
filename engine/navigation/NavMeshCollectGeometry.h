#pragma once

#include "engine/core/Enum.h"

namespace engine {

// Render meshes carry no geometry in this engine: both settings build from physics colliders.
ENGINE_ENUM(NavMeshCollectGeometry, RenderMeshes = 0, PhysicsColliders = 1)

}  // namespace engine
