#pragma once
// The staged upgrades of the game: one per weapon.

#include "engine/core/Enum.h"

namespace Vornay {

ENGINE_ENUM(UpgradeType, None = -1, Minigun = 0, Shotgun = 1, Tesla = 2, LavaLauncher = 3)

}  // namespace Vornay
