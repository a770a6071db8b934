#pragma once
// One ad network behind the framework's ads facade. A handler reports to the facade
// (OnProviderInitialised, AdLoaded / AdDisplayed / AdClosed); the facade keeps the callers.

#include <functional>

#include "game/Modules/Advertisement/AdProvider.h"
#include "game/Modules/Advertisement/AdsSettings.h"

namespace Vornay {

using InterstitialCallback = std::function<void(bool isDisplayed)>;
using RewardedVideoCallback = std::function<void(bool hasReward)>;

class AdProviderHandler {
public:
    explicit AdProviderHandler(AdProvider providerType) : providerType(providerType) {}
    virtual ~AdProviderHandler() = default;

    [[nodiscard]] AdProvider ProviderType() const { return providerType; }
    [[nodiscard]] bool IsInitialised() const { return isInitialised; }

    virtual void Initialise(AdsSettings* settings) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void RequestInterstitial() = 0;
    virtual void ShowInterstitial(InterstitialCallback callback) = 0;
    [[nodiscard]] virtual bool IsInterstitialLoaded() = 0;
    virtual void RequestRewardedVideo() = 0;
    virtual void ShowRewardedVideo(RewardedVideoCallback callback) = 0;
    [[nodiscard]] virtual bool IsRewardedVideoLoaded() = 0;
    virtual void SetGDPR(bool state) {}

    // Back to not initialised (the world was reset).
    virtual void Reset() { isInitialised = false; adsSettings = nullptr; }

protected:
    // Marks the handler initialised and tells the facade.
    void OnProviderInitialised();

    AdProvider providerType;
    AdsSettings* adsSettings = nullptr;
    bool isInitialised = false;
};

}  // namespace Vornay
