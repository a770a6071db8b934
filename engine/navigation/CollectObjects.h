#pragma once

#include "engine/core/Enum.h"

namespace engine {

// Which objects a navigation surface builds from: every object, those inside its volume, or its
// own object and everything under it.
ENGINE_ENUM(CollectObjects, All = 0, Volume = 1, Children = 2)

}  // namespace engine
