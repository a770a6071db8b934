#pragma once

#include "engine/core/Enum.h"

namespace Vornay {

// The ad network serving one ad type; Disable serves none. Only Dummy has a handler here.
ENGINE_ENUM(AdProvider, Disable = 0, Dummy = 1, AdMob = 2, LegacyVideoAds = 3, IronSource = 4)

}  // namespace Vornay
