#pragma once
// The kinds of animator parameters.

#include "engine/core/Enum.h"

namespace engine {

ENGINE_ENUM(AnimatorControllerParameterType, Float = 1, Int = 3, Bool = 4, Trigger = 9)

}  // namespace engine
