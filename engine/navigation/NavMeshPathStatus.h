#pragma once

#include "engine/core/Enum.h"

namespace engine {

// Partial: the target cannot be reached; the path ends at the reachable point nearest to it.
ENGINE_ENUM(NavMeshPathStatus, PathComplete = 0, PathPartial = 1, PathInvalid = 2)

}  // namespace engine
