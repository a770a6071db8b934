#pragma once
// How a 3D sound fades between its minimum and maximum distance.

#include "engine/core/Enum.h"

namespace engine {

ENGINE_ENUM(AudioRolloffMode, Logarithmic = 0, Linear = 1, Custom = 2)

}  // namespace engine
