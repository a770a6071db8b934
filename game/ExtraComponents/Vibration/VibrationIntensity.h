/*
 * Names the pulse strengths that Vibration turns into durations.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Vornay {

ENGINE_ENUM(VibrationIntensity, Light = 0, Medium = 1, Hard = 2)

}  // namespace Vornay
