#pragma once
// What a reward entry drops, and how a dropped object falls.

#include "engine/core/Enum.h"

namespace Vornay {

ENGINE_ENUM(DropableItemType, None = -1, Currency = 0, WeaponCard = 1, Heal = 2)
ENGINE_ENUM(DropFallingStyle, Default = 0, Coin = 1)

}  // namespace Vornay
