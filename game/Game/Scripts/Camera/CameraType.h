#pragma once

#include "engine/core/Enum.h"

namespace Vornay {

// The virtual cameras of the rig: the main menu's and the one used in play.
ENGINE_ENUM(CameraType, Menu = 0, Main = 1)

}  // namespace Vornay
