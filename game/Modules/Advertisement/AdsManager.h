#pragma once
// Placeholder of the framework's ads facade: no settings, so no rewarded provider.

#include "engine/core/Enum.h"

namespace Vornay {

ENGINE_ENUM(AdProvider, Disable = 0, Dummy = 1)

struct AdsSettings {
    AdProvider rewardedVideoType = AdProvider::Dummy;
};

class AdsManager {
public:
    [[nodiscard]] static AdsSettings* Settings() { return nullptr; }
};

}  // namespace Vornay
