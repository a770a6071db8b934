#pragma once
// What a camera clears before drawing (read by the front end).

#include "engine/core/Enum.h"

namespace engine {

ENGINE_ENUM(CameraClearFlags, Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4)

}  // namespace engine
