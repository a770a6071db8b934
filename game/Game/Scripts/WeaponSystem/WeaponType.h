#pragma once
// The guns.

#include "engine/core/Enum.h"

namespace Vornay {

ENGINE_ENUM(WeaponType, Dummy = -1, Minigun = 0, LavaLauncher = 1, TeslaGun = 2, Shotgun = 3)

}  // namespace Vornay
