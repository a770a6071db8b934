#pragma once
// Placeholder of the upgrade kinds.

#include "engine/core/Enum.h"

namespace Vornay {

ENGINE_ENUM(UpgradeType, Minigun = 0, Shotgun = 1, Tesla = 2, LavaGun = 3)

}  // namespace Vornay
