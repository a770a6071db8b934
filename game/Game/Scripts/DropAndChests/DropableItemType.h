#pragma once
// What a drop is.

#include "engine/core/Enum.h"

namespace Vornay {

ENGINE_ENUM(DropableItemType, None = -1, Currency = 0, WeaponCard = 1, Heal = 2)

}  // namespace Vornay
