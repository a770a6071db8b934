#pragma once
// The kinds of currency the wallet holds.

#include "engine/core/Enum.h"

namespace Vornay {

ENGINE_ENUM(CurrencyType, Coins = 0)

}  // namespace Vornay
