#pragma once
// The four difficulty presets, and Default when none applies.

#include "engine/core/Enum.h"

namespace Vornay {

ENGINE_ENUM(Difficulty, Easy = 0, Normal = 1, Medium = 2, Hard = 3, Default = 4)

}  // namespace Vornay
