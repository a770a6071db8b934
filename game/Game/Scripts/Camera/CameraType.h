#pragma once
// The rig's virtual cameras.

#include "engine/core/Enum.h"

namespace Vornay {

ENGINE_ENUM(CameraType, Menu = 0, Main = 1)

}  // namespace Vornay
