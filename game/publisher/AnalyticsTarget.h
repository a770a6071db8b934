#pragma once

#include "engine/core/Enum.h"

namespace Ostrel {

// Game: this app's analytics SDK; ParentApp: the measurement protocol on the parent app's behalf.
ENGINE_ENUM(AnalyticsTarget, Game = 0, ParentApp = 1)

}  // namespace Ostrel
