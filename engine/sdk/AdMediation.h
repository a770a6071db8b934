#pragma once
// The ad-mediation SDK: initialisation with a user id, one banner, interstitial and rewarded ad
// units with load / ready / show, and their events. Every event is raised on the main thread on a
// later frame than the call that caused it. Get() is the stand-in unless another implementation
// is installed.

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/sdk/AdEvents.h"
#include "engine/sdk/BannerPosition.h"
#include "engine/sdk/SdkConfiguration.h"

namespace engine::sdk {

class AdMediation {
public:
    virtual ~AdMediation() = default;

    static AdMediation& Get();
    // Null puts the stand-in back.
    static void Install(AdMediation* implementation);

    virtual void SetUserId(std::string userId) = 0;
    virtual void InitializeSdk() = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    [[nodiscard]] virtual SdkConfiguration GetSdkConfiguration() const = 0;

    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    [[nodiscard]] virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId, std::string_view placement = {},
                                  std::string_view customData = {}) = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    [[nodiscard]] virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId, std::string_view placement = {},
                                std::string_view customData = {}) = 0;

    Event<const SdkConfiguration&> sdkInitialized;
    AdEvents banner;
    AdEvents interstitial;
    AdEvents rewarded;
};

}  // namespace engine::sdk
