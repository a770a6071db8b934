#pragma once
// Placeholder of the currency kinds.

#include "engine/core/Enum.h"

namespace Vornay {

ENGINE_ENUM(CurrencyType, Coins = 0)

}  // namespace Vornay
