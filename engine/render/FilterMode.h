#pragma once
// How a texture is filtered when it is drawn larger or smaller than its pixels.

#include "engine/core/Enum.h"

namespace engine {

ENGINE_ENUM(FilterMode, Point = 0, Bilinear = 1, Trilinear = 2)

}  // namespace engine
