#pragma once
// The dummy provider's overlay: three test panels (banner, interstitial, rewarded video) whose
// buttons close the ad or grant the reward.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/Modules/Advertisement/AdsSettings.h"

namespace Vornay {

class AdDummyController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> bannerObject;
    engine::Ref<engine::GameObject> interstitialObject;
    engine::Ref<engine::GameObject> rewardedVideoObject;
    engine::Ref<engine::RectTransform> bannerRectTransform;

    void Awake() override;
    // Places the banner panel at the bottom or the top.
    void Initialise(const AdsSettings* settings);

    void ShowBanner();
    void HideBanner();
    void ShowInterstitial();
    void CloseInterstitial();
    void ShowRewardedVideo();
    void CloseRewardedVideo();

    // The panels' buttons.
    void CloseInterstitialButton();
    void CloseRewardedVideoButton();
    void GetRewardButton();

    template <class V>
    void Fields(V& v) {
        v("bannerObject", bannerObject);
        v("interstitialObject", interstitialObject);
        v("rewardedVideoObject", rewardedVideoObject);
    }
};

}  // namespace Vornay
