/*
 * Defines the two kinds of level, default and boss.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Vornay {

ENGINE_ENUM(LevelType, Default = 0, Boss = 1)

}  // namespace Vornay
