/*
 * Groups the AdMob settings so that they can be authored and stored with the other ad settings. It
 * holds plain data: nothing here checks an identifier or contacts the network.
 */
#pragma once
// Identifiers of an outside ad network that has no handler here; kept as authored settings.

#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "game/Modules/Advertisement/BannerPosition.h"

namespace Vornay {

struct AdMobContainer {
    ENGINE_NESTED_ENUM(BannerPlacementType, Banner = 0, MediumRectangle = 1, IABBanner = 2, Leaderboard = 3)

    std::string androidAppId;
    std::string iosAppId;
    // The network's published test units.
    std::string androidBannerID = "ca-app-pub-3940256099942544/6300978111";
    // Android and iOS have separate units because an AdMob ad unit belongs to one app on one
    // platform. Test units show test ads and earn nothing.
    std::string iOSBannerID = "ca-app-pub-3940256099942544/2934735716";
    std::string androidInterstitialID = "ca-app-pub-3940256099942544/1033173712";
    std::string iOSInterstitialID = "ca-app-pub-3940256099942544/4411468910";
    std::string androidRewardedVideoID = "ca-app-pub-3940256099942544/5224354917";
    std::string iOSRewardedVideoID = "ca-app-pub-3940256099942544/1712485313";
    BannerPlacementType bannerType = BannerPlacementType::Banner;
    BannerPosition bannerPosition = BannerPosition::Bottom;
    std::vector<std::string> testDevicesIDs;

    template <class V>
    void Fields(V& v) {
        // These strings name the stored values. Changing one without changing the authored data
        // would break the link between them, even if the member keeps its name.
        v("androidAppId", androidAppId);
        v("iosAppId", iosAppId);
        v("androidBannerID", androidBannerID);
        v("iOSBannerID", iOSBannerID);
        v("androidInterstitialID", androidInterstitialID);
        v("iOSInterstitialID", iOSInterstitialID);
        v("androidRewardedVideoID", androidRewardedVideoID);
        v("iOSRewardedVideoID", iOSRewardedVideoID);
        v("bannerType", bannerType);
        v("bannerPosition", bannerPosition);
        v("testDevicesIDs", testDevicesIDs);
    }
};

}  // namespace Vornay
