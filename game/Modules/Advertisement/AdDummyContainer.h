#pragma once
// Settings of the dummy provider.

#include "game/Modules/Advertisement/BannerPosition.h"

namespace Vornay {

struct AdDummyContainer {
    BannerPosition bannerPosition = BannerPosition::Bottom;

    template <class V>
    void Fields(V& v) {
        v("bannerPosition", bannerPosition);
    }
};

}  // namespace Vornay
