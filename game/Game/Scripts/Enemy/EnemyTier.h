#pragma once
// How strong one placed enemy is: its kind's regular look, the elite look with raised stats, or a boss.

#include "engine/core/Enum.h"

namespace Vornay {

ENGINE_ENUM(EnemyTier, Regular = 0, Elite = 1, Boss = 2)

}  // namespace Vornay
