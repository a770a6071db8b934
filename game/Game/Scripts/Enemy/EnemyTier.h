#pragma once
// How strong an enemy is ranked.

#include "engine/core/Enum.h"

namespace Vornay {

ENGINE_ENUM(EnemyTier, Regular = 0, Elite = 1, Boss = 2)

}  // namespace Vornay
