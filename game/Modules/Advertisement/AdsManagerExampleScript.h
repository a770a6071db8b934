/*
 * Declares the screen's component: public references filled through Fields, and methods without
 * parameters that the buttons can call.
 */
#pragma once
// The ads test screen (scenes/AdsTest): buttons for every facade operation and the app's log.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Modules/Advertisement/AdsSettings.h"

namespace Vornay {

class AdsManagerExampleScript : public engine::Behaviour {
public:
    engine::Vector2 scrollView;
    engine::Ref<engine::Text> logText;
    engine::Ref<engine::Text> bannerTitleText;
    // Start makes this whole group non-interactable when the banner type is Disable; the other two
    // button lists follow their own types.
    std::vector<engine::Ref<engine::Button>> bannerButtons;
    engine::Ref<engine::Text> interstitialTitleText;
    std::vector<engine::Ref<engine::Button>> interstitialButtons;
    engine::Ref<engine::Text> rewardedVideoTitleText;
    std::vector<engine::Ref<engine::Button>> rewardedVideoButtons;
    // Read directly instead of through AdsManager, so the titles and disabled buttons follow this
    // object even if the facade was started with another. Null leaves both untouched.
    AdsSettings* settings = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowBannerButton();
    void HideBannerButton();
    void DestroyBannerButton();
    void InterstitialStatusButton();
    void RequestInterstitialButton();
    void ShowInterstitialButton();
    void RewardedVideoStatusButton();
    void RequestRewardedVideoButton();
    void ShowRewardedVideoButton();

    // Hands each public field to the visitor under a name; a new field is not visited until it
    // gets a line here.
    template <class V>
    void Fields(V& v) {
        v("scrollView", scrollView);
        v("logText", logText);
        v("bannerTitleText", bannerTitleText);
        v("bannerButtons", bannerButtons);
        v("interstitialTitleText", interstitialTitleText);
        v("interstitialButtons", interstitialButtons);
        v("rewardedVideoTitleText", rewardedVideoTitleText);
        v("rewardedVideoButtons", rewardedVideoButtons);
        v("settings", settings);
    }

private:
    // Set in Awake and handed back in OnDestroy to remove the log listener.
    engine::EventToken logToken_ = 0;
};

}  // namespace Vornay
