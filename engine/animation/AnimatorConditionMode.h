#pragma once
// How a transition condition tests its parameter: If / IfNot for bools and triggers, the
// comparisons for floats and ints.

#include "engine/core/Enum.h"

namespace engine {

ENGINE_ENUM(AnimatorConditionMode, If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7)

}  // namespace engine
