#pragma once
// The small enumerations of the level catalogue.

#include "engine/core/Enum.h"

namespace Vornay {

ENGINE_ENUM(LevelType, Default = 0, Boss = 1)
ENGINE_ENUM(WorldType, World_01 = 1, World_02 = 2)
ENGINE_ENUM(LevelItemType, Obstacle = 0, Environment = 1)
ENGINE_ENUM(LevelChestType, Standart = 0, Rewarded = 1)

}  // namespace Vornay
