#pragma once

#include "engine/core/Enum.h"

namespace Ostrel {

// OnLevelStart: interstitial occasions come only from callers; ScheduledWithDelay: the ads manager
// also schedules its own.
ENGINE_ENUM(InterstitialLogicType, OnLevelStart = 0, ScheduledWithDelay = 1)

}  // namespace Ostrel
