#pragma once
// The publisher's ads manager: drives the ad-mediation SDK for the interstitial, banner and
// rewarded units and decides when an interstitial may show (remote policy, stored interstitial
// pause, the publisher's game-on-fire scheme). One long-lived instance; start-up creates it from
// its template, initialises it and asks for the banner once the game scene is up. Other code
// reaches "ShowInterstitialAdsIfNeeded" by method name on the instance.
//
// Close times and gaps use real time since start-up, so a wall clock set back cannot stall ads;
// the stored interstitial pause is UTC Unix seconds, since it must survive restarts.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/sdk/AdInfo.h"
#include "game/publisher/InterstitialLogicType.h"

namespace Ostrel {

class AdsManager : public engine::Behaviour {
public:
    using RewardedCallback = std::function<void(bool)>;

    // Names the ad-mediation platform in the impression event.
    static constexpr const char* AdPlatform = "standin";
    static constexpr const char* NextInterstitialUnixTimestampKey = "NextInterstitialUnixTimestamp";
    static constexpr const char* InterstitialsCountKey = "InterstitialsCount";
    static constexpr const char* OnFireAlertShowCountKey = "OnFireAlertShowCount";
    static constexpr const char* OnFireAlertShowLastCountKey = "OnFireAlertShowLastCount";
    // Alerts shown since the fire was last passed on; the alert picks its type from it.
    static constexpr const char* OnFireAlertDisplayedCountKey = "OnFireAlertDisplayedCount";
    static constexpr float AdBreakDuration = 3.0f;  // seconds between the ad break and the interstitial

    // The live manager; empty until one was created.
    static inline engine::Ref<AdsManager> instance;

    std::optional<engine::sdk::AdInfo> loadedRewardedAdInfo;
    std::string adUnitInterstitialId;
    std::string adUnitBannerId;
    std::string adUnitRewardedId;
    InterstitialLogicType interstitialLogicType = InterstitialLogicType::OnLevelStart;
    int retryAttempt = 0;
    int rewardedRetryAttempt = 0;
    // Real time since start-up of the last close; none until one closed.
    std::optional<double> interstitialCloseDateTime;
    std::optional<std::string> customData;
    RewardedCallback rewardedVideoFinishAction;
    bool hasReward = false;
    std::optional<double> rewardedVideoCloseDateTime;
    double maxRevenueInterstitial = 0.0;
    bool isGamePaused = true;
    int sessionInterstitialsShownCount = 0;

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void Initialize(std::string interstitialId, std::string bannerId, std::string rewardedId,
                    InterstitialLogicType logicType);

    [[nodiscard]] bool CanShowInterstitialAds() const;
    // Counts the occasion in the preference entries.
    bool IsNeedToShowOnFireAlert();
    // One interstitial occasion; called by name.
    void ShowInterstitialAdsIfNeeded();
    void ShowInterstitialAds();
    void ShowInterstitialAdsWithDelay(float delay);
    // True when the alert was shown.
    bool ShowOnFireGame();
    void ShowAdBreak();
    void HideAdBreak();
    void SetNextGameOnFire();

    // Without a live manager or a banner unit these do nothing.
    static void ShowBannerAd();
    static void HideBannerAd();
    // False without a live manager.
    [[nodiscard]] static bool IsRewardedVideoAdReady();
    // Shows the rewarded ad after `time` seconds; `completeAction` is answered exactly once: false
    // at once when nothing is ready or another rewarded show is pending, false when the display
    // fails, else whether the reward was granted when the ad closes.
    static void ShowRewardedVideoAdAfterDelay(std::optional<std::string> customData, float time,
                                              RewardedCallback completeAction);
    void ShowRewardedAd();
    void LoadInterstitial();
    void LoadRewardedAd();

    // The stored interstitial pause end (Unix seconds); 0 when none or unreadable.
    [[nodiscard]] static std::int64_t NextInterstitialUnixTimestamp();

    // Plain component: no authored fields.
    template <class V>
    void Fields(V&) {}

private:
    void OnSdkInitialized();
    void SubscribeBanner();
    void SubscribeInterstitial();
    void SubscribeRewarded();
    void Unsubscribe();
    void ClearInterstitialPause();
    void OnInterstitialRevenuePaid(const engine::sdk::AdInfo& info);
    void ImpressionEvent(const engine::sdk::AdInfo& info) const;
    void AnswerRewarded(bool result);

    std::vector<std::function<void()>> unsubscribe_;
    bool adBreakPending_ = false;
};

}  // namespace Ostrel
