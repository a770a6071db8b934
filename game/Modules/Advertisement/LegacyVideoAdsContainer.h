/*
 * Holds one ad network's identifiers and banner placement, and lists them for a visitor through
 * Fields. Android and iOS values are separate members, so changing one platform leaves the other
 * as it was.
 */
#pragma once
// Identifiers of a second outside ad network that has no handler here.

#include <string>

#include "engine/core/Enum.h"

namespace Vornay {

struct LegacyVideoAdsContainer {
    // The values run row by row: 0 to 2 along the top, 3 to 5 along the bottom, then 6 for the
    // centre.
    ENGINE_NESTED_ENUM(BannerPlacement, TOP_LEFT = 0, TOP_CENTER = 1, TOP_RIGHT = 2, BOTTOM_LEFT = 3,
                       BOTTOM_CENTER = 4, BOTTOM_RIGHT = 5, CENTER = 6)

    std::string androidAppID = "1234567";
    std::string iOSAppID = "1234567";
    std::string androidBannerID = "banner";
    std::string iOSBannerID = "banner";
    std::string androidInterstitialID = "video";
    std::string iOSInterstitialID = "video";
    std::string androidRewardedVideoID = "rewardedVideo";
    std::string iOSRewardedVideoID = "rewardedVideo";
    BannerPlacement bannerPosition = BannerPlacement::BOTTOM_CENTER;

    // Each member is passed by reference, so a visitor can fill it as well as read it.
    template <class V>
    void Fields(V& v) {
        v("androidAppID", androidAppID);
        v("iOSAppID", iOSAppID);
        v("androidBannerID", androidBannerID);
        v("iOSBannerID", iOSBannerID);
        v("androidInterstitialID", androidInterstitialID);
        v("iOSInterstitialID", iOSInterstitialID);
        v("androidRewardedVideoID", androidRewardedVideoID);
        v("iOSRewardedVideoID", iOSRewardedVideoID);
        v("bannerPosition", bannerPosition);
    }
};

}  // namespace Vornay
