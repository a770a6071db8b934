#pragma once
// The game's money kinds; the number is part of the save object's name ("currency:0").

#include "engine/core/Enum.h"

namespace Vornay {

ENGINE_ENUM(CurrencyType, Coins = 0)

}  // namespace Vornay
