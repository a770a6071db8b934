#pragma once
// The enemy kinds; the numbers are stored in level files.

#include "engine/core/Enum.h"

namespace Vornay {

ENGINE_ENUM(EnemyType, Pistol = 0, BatMelee = 1, Demo = 2, Sniper = 3, Rifle = 4, Cowboy = 10, Grenader = 11,
            Shotguner = 12, BossBomber = 100, BossSniper = 101)

}  // namespace Vornay
