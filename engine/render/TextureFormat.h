#pragma once
// The pixel layout a texture was created with. Pixels are kept as 8-bit RGBA whatever the format;
// RGB24 drops alpha (reads back as opaque).

#include "engine/core/Enum.h"

namespace engine {

ENGINE_ENUM(TextureFormat, Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5)

}  // namespace engine
