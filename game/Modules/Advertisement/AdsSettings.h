/*
 * Holds the ad configuration as plain public members with defaults, read through const getters and
 * listed for a visitor by Fields. The three provider choices are independent of each other, and
 * the settings of each network sit in their own container whether or not that network is chosen.
 * Nothing here checks the values or links one setting to another, so code that reads them has to
 * combine them itself.
 */
#pragma once
// The framework ads module's authored settings (settings/ads_settings): which network serves each
// ad type, the interstitial gaps, consent and the links the consent panel opens.

#include <string>

#include "engine/assets/Asset.h"
#include "game/Modules/Advertisement/AdDummyContainer.h"
#include "game/Modules/Advertisement/AdMobContainer.h"
#include "game/Modules/Advertisement/AdProvider.h"
#include "game/Modules/Advertisement/IronSourceContainer.h"
#include "game/Modules/Advertisement/LegacyVideoAdsContainer.h"

namespace Vornay {

class AdsSettings : public engine::Asset {
public:
    // All three types start as Dummy, so IsDummyEnabled is true for a default-built object. Moving
    // only two of them to another provider leaves it true, because one remaining Dummy is enough.
    AdProvider bannerType = AdProvider::Dummy;
    AdProvider interstitialType = AdProvider::Dummy;
    AdProvider rewardedVideoType = AdProvider::Dummy;
    AdMobContainer adMobContainer;
    LegacyVideoAdsContainer legacyVideoAdsContainer;
    IronSourceContainer ironSourceContainer;
    AdDummyContainer dummyContainer;
    bool testMode = false;
    bool systemLogs = false;  // the "[AdsManager]: " lines
    float interstitialFirstStartDelay = 40.0f;  // seconds of game time
    float interstitialStartDelay = 40.0f;
    float interstitialShowingDelay = 30.0f;
    bool autoShowInterstitial = false;
    bool isGDPREnabled = false;
    bool isIDFAEnabled = false;
    std::string trackingDescription = "Your data will be used to deliver personalized ads to you.";
    std::string privacyLink = "https://example.com/privacy";
    std::string termsOfUseLink = "https://example.com/terms";

    [[nodiscard]] AdProvider BannerType() const { return bannerType; }
    [[nodiscard]] AdProvider InterstitialType() const { return interstitialType; }
    [[nodiscard]] AdProvider RewardedVideoType() const { return rewardedVideoType; }
    // The container and string getters return references into this object, so a caller must not
    // keep them longer than the settings live.
    [[nodiscard]] const AdMobContainer& AdMobContainerSettings() const { return adMobContainer; }
    [[nodiscard]] const LegacyVideoAdsContainer& LegacyVideoAdsContainerSettings() const { return legacyVideoAdsContainer; }
    [[nodiscard]] const IronSourceContainer& IronSourceContainerSettings() const { return ironSourceContainer; }
    [[nodiscard]] const AdDummyContainer& DummyContainer() const { return dummyContainer; }
    [[nodiscard]] bool TestMode() const { return testMode; }
    [[nodiscard]] bool SystemLogs() const { return systemLogs; }
    [[nodiscard]] float InterstitialFirstStartDelay() const { return interstitialFirstStartDelay; }
    [[nodiscard]] float InterstitialStartDelay() const { return interstitialStartDelay; }
    [[nodiscard]] float InterstitialShowingDelay() const { return interstitialShowingDelay; }
    [[nodiscard]] bool AutoShowInterstitial() const { return autoShowInterstitial; }
    [[nodiscard]] bool IsGDPREnabled() const { return isGDPREnabled; }
    [[nodiscard]] bool IsIDFAEnabled() const { return isIDFAEnabled; }
    [[nodiscard]] const std::string& TrackingDescription() const { return trackingDescription; }
    [[nodiscard]] const std::string& PrivacyLink() const { return privacyLink; }
    [[nodiscard]] const std::string& TermsOfUseLink() const { return termsOfUseLink; }
    // Any of the three types is Dummy.
    [[nodiscard]] bool IsDummyEnabled() const;

    // The visitor gets each key with a non-const reference to the member, so one list serves a
    // visitor that reads values as well as one that writes them. A setting added to the class
    // needs a line here too, or visitors will not see it.
    template <class V>
    void Fields(V& v) {
        v("bannerType", bannerType);
        v("interstitialType", interstitialType);
        v("rewardedVideoType", rewardedVideoType);
        v("adMobContainer", adMobContainer);
        // The containers are passed whole under a single key. LegacyVideoAdsContainer and
        // IronSourceContainer have a Fields of their own, so a visitor can descend into them in
        // the same way.
        v("legacyVideoAdsContainer", legacyVideoAdsContainer);
        v("ironSourceContainer", ironSourceContainer);
        v("dummyContainer", dummyContainer);
        v("testMode", testMode);
        v("systemLogs", systemLogs);
        v("interstitialFirstStartDelay", interstitialFirstStartDelay);
        v("interstitialStartDelay", interstitialStartDelay);
        v("interstitialShowingDelay", interstitialShowingDelay);
        v("autoShowInterstitial", autoShowInterstitial);
        v("isGDPREnabled", isGDPREnabled);
        v("isIDFAEnabled", isIDFAEnabled);
        v("trackingDescription", trackingDescription);
        v("privacyLink", privacyLink);
        v("termsOfUseLink", termsOfUseLink);
    }
};

}  // namespace Vornay
