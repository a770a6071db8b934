#pragma once
// How a sprite's outline mesh is made (kept for content; the front end draws quads).

#include "engine/core/Enum.h"

namespace engine {

ENGINE_ENUM(SpriteMeshType, FullRect = 0, Tight = 1)

}  // namespace engine
