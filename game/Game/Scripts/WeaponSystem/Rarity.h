#pragma once
// Card rarities (the second keeps its authored spelling).

#include "engine/core/Enum.h"

namespace Vornay {

ENGINE_ENUM(Rarity, Common = 0, Uncomon = 1, Rare = 2, Epic = 3, Legendary = 4)

}  // namespace Vornay
