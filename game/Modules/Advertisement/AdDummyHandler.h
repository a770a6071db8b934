#pragma once
// The dummy provider: test panels on an overlay canvas instead of a network. Loads succeed at
// once; the loaded marks are never cleared.

#include "engine/core/Ref.h"
#include "game/Modules/Advertisement/AdDummyController.h"
#include "game/Modules/Advertisement/AdProviderHandler.h"

namespace Vornay {

class AdDummyHandler : public AdProviderHandler {
public:
    AdDummyHandler() : AdProviderHandler(AdProvider::Dummy) {}

    engine::Ref<AdDummyController> dummyController;
    bool isInterstitialLoaded = false;
    bool isRewardVideoLoaded = false;

    void Initialise(AdsSettings* settings) override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    void RequestInterstitial() override;
    void ShowInterstitial(InterstitialCallback callback) override;
    [[nodiscard]] bool IsInterstitialLoaded() override { return isInterstitialLoaded; }
    void RequestRewardedVideo() override;
    void ShowRewardedVideo(RewardedVideoCallback callback) override;
    [[nodiscard]] bool IsRewardedVideoLoaded() override { return isRewardVideoLoaded; }

    void Reset() override;
};

}  // namespace Vornay
