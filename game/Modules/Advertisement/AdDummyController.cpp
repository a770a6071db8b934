/*
 * Shows and hides the panels of the dummy ads and tells AdsManager what the player did. The Show
 * methods only switch a panel on; the result comes later from a button. Each button method first
 * runs the matching AdsManager callback and then closes its panel, which reports the ad as closed.
 * Awake looks up the banner's rectangle that Initialise later places.
 */
#include "game/Modules/Advertisement/AdDummyController.h"

#include "engine/assets/Registration.h"
#include "engine/core/MethodRegistry.h"
#include "game/Modules/Advertisement/AdsManager.h"

namespace Vornay {

ENGINE_COMPONENT(AdDummyController);
ENGINE_METHOD(AdDummyController, CloseInterstitialButton);
ENGINE_METHOD(AdDummyController, CloseRewardedVideoButton);
ENGINE_METHOD(AdDummyController, GetRewardButton);
ENGINE_METHOD(AdDummyController, CloseInterstitial);
ENGINE_METHOD(AdDummyController, CloseRewardedVideo);

namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

}  // namespace

void AdDummyController::Awake() {
    if (engine::GameObject* banner = bannerObject.Get()) bannerRectTransform = banner->GetComponent<engine::RectTransform>();
    // The overlay has to survive scene changes, since the provider keeps using the same one.
    DontDestroyOnLoad(gameObject());
}

void AdDummyController::Initialise(const AdsSettings* settings) {
    engine::RectTransform* rect = bannerRectTransform.Get();
    // Without the rectangle found in Awake, or without settings, the banner keeps its authored
    // place.
    if (!rect || !settings) return;
    switch (settings->dummyContainer.bannerPosition) {
        case BannerPosition::Bottom:
            // Anchors from x 0 to 1 stretch the banner across its parent, and pivot and anchors at
            // y 0 set it flush with the bottom edge. The top case does the same with y 1.
            rect->SetPivot({0.5f, 0.0f});
            rect->SetAnchorMin({0.0f, 0.0f});
            rect->SetAnchorMax({1.0f, 0.0f});
            rect->SetAnchoredPosition({0.0f, 0.0f});
            break;
        case BannerPosition::Top:
            rect->SetPivot({0.5f, 1.0f});
            rect->SetAnchorMin({0.0f, 1.0f});
            rect->SetAnchorMax({1.0f, 1.0f});
            rect->SetAnchoredPosition({0.0f, 0.0f});
            break;
        default:
            break;
    }
}

void AdDummyController::ShowBanner() { SetActive(bannerObject, true); }

void AdDummyController::HideBanner() { SetActive(bannerObject, false); }

void AdDummyController::ShowInterstitial() { SetActive(interstitialObject, true); }

void AdDummyController::CloseInterstitial() {
    SetActive(interstitialObject, false);
    AdsManager::OnProviderAdClosed(AdProvider::Dummy, AdType::Interstitial);
}

void AdDummyController::ShowRewardedVideo() { SetActive(rewardedVideoObject, true); }

void AdDummyController::CloseRewardedVideo() {
    SetActive(rewardedVideoObject, false);
    AdsManager::OnProviderAdClosed(AdProvider::Dummy, AdType::RewardedVideo);
}

void AdDummyController::CloseInterstitialButton() {
    AdsManager::ExecuteInterstitialCallback(true);
    CloseInterstitial();
}

void AdDummyController::CloseRewardedVideoButton() {
    // Closing the video this way passes false, so no reward is reported; GetRewardButton passes
    // true.
    AdsManager::ExecuteRewardVideoCallback(false);
    CloseRewardedVideo();
}

void AdDummyController::GetRewardButton() {
    AdsManager::ExecuteRewardVideoCallback(true);
    CloseRewardedVideo();
}

}  // namespace Vornay
