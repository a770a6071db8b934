#pragma once
// How texture coordinates outside 0..1 are sampled.

#include "engine/core/Enum.h"

namespace engine {

ENGINE_ENUM(TextureWrapMode, Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3)

}  // namespace engine
