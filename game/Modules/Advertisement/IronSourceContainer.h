#pragma once
// App keys of a third outside ad network that has no handler here.

#include <string>

#include "engine/core/Enum.h"
#include "game/Modules/Advertisement/BannerPosition.h"

namespace Vornay {

struct IronSourceContainer {
    ENGINE_NESTED_ENUM(BannerPlacementType, Banner = 0, Large = 1, Rectangle = 2, Smart = 3)

    std::string androidAppKey = "85460dcd";
    std::string iOSAppKey = "8545d445";
    BannerPosition bannerPosition = BannerPosition::Bottom;
    BannerPlacementType bannerType = BannerPlacementType::Banner;

    template <class V>
    void Fields(V& v) {
        v("androidAppKey", androidAppKey);
        v("iOSAppKey", iOSAppKey);
        v("bannerPosition", bannerPosition);
        v("bannerType", bannerType);
    }
};

}  // namespace Vornay
