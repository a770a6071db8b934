#pragma once
// The framework's ads facade: serves banner, interstitial and rewarded-video ads through one
// handler per ad network, chosen per ad type by the authored settings. It keeps a gap between
// interstitials (game time), lets callers add extra interstitial conditions and asks for consent
// before the first ads when the settings require it. Provider results reach callers on the main
// thread through a queue drained every frame; the queue may be fed from any thread.
// Until Initialise succeeds every query answers false and every command does nothing.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/Modules/Advertisement/AdProvider.h"
#include "game/Modules/Advertisement/AdProviderHandler.h"
#include "game/Modules/Advertisement/AdType.h"
#include "game/Modules/Advertisement/AdsSettings.h"
#include "game/Scripts/Utils/SimpleCallback.h"

namespace Vornay {

class AdsManagerInitModule;

class AdsManager {
public:
    using AdsBoolCallback = std::function<bool()>;
    using AdsModuleCallback = engine::Event<AdProvider>;
    using AdsEventsCallback = engine::Event<AdProvider, AdType>;

    static constexpr const char* FIRST_LAUNCH_PREFS = "FIRST_LAUNCH";
    static constexpr const char* GDPR_PREFS = "GDPR_STATE";
    static constexpr const char* NetworkErrorMessage = "Network error. Please try again later";

    static inline AdsModuleCallback AdProviderInitialised;
    static inline AdsEventsCallback AdLoaded;
    static inline AdsEventsCallback AdDisplayed;
    static inline AdsEventsCallback AdClosed;

    static void Initialise(AdsManagerInitModule* initModule, bool loadOnStart);

    [[nodiscard]] static AdsSettings* Settings() { return settings; }
    [[nodiscard]] static AdsManagerInitModule* InitModule() { return initModule; }
    [[nodiscard]] static bool IsInitialised() { return isModuleInitialised; }

    static void ShowBanner();
    static void HideBanner();
    static void DestroyBanner();
    static void EnableBanner();
    static void DisableBanner();

    static void RequestInterstitial();
    [[nodiscard]] static bool IsInterstitialLoaded();
    [[nodiscard]] static bool IsInterstitialLoaded(AdProvider provider);
    // `callback` (may be empty) gets whether an interstitial was displayed, on a later frame.
    static void ShowInterstitial(InterstitialCallback callback, bool ignoreConditions = false);
    static void SetInterstitialDelayTime(float seconds);
    static void ResetInterstitialDelayTime();
    [[nodiscard]] static bool CheckInterstitialTime();
    [[nodiscard]] static bool CheckExtraInterstitialCondition();
    // Extra interstitial conditions, asked in the order added; the first false refuses. Returns a
    // token for RemoveInterstitialCondition.
    static engine::EventToken AddInterstitialCondition(AdsBoolCallback condition);
    static void RemoveInterstitialCondition(engine::EventToken token);

    static void RequestRewardBasedVideo();
    [[nodiscard]] static bool IsRewardBasedVideoLoaded();
    // `callback` gets whether the reward was earned, once, on a later frame.
    static void ShowRewardBasedVideo(RewardedVideoCallback callback, bool showErrorMessage = false);

    static void ExecuteInterstitialCallback(bool result);
    static void ExecuteRewardVideoCallback(bool result);
    // Thread-safe; an empty callback is ignored.
    static void CallEventInMainThread(SimpleCallback callback);

    [[nodiscard]] static bool IsModuleEnabled(AdProvider provider);
    [[nodiscard]] static bool IsModuleActive(AdProvider provider);
    [[nodiscard]] static bool IsModuleInititalized(AdProvider provider);
    [[nodiscard]] static bool IsIDFADetermined() { return true; }

    static void SetGDPR(bool state);
    [[nodiscard]] static bool GetGDPRState();
    [[nodiscard]] static bool IsGDPRStateExist();

    static void OnProviderInitialised(AdProvider provider);
    static void OnProviderAdLoaded(AdProvider provider, AdType type);
    static void OnProviderAdDisplayed(AdProvider provider, AdType type);
    static void OnProviderAdClosed(AdProvider provider, AdType type);
    static void ShowErrorMessage();

    // The per-frame step: drain the queue, then the automatic interstitial check.
    static void Update();

    [[nodiscard]] static double LastInterstitialTime() { return lastInterstitialTime; }
    [[nodiscard]] static bool IsFirstAdLoaded() { return isFirstAdLoaded; }
    [[nodiscard]] static bool IsWaitingForRewardVideoCallback() { return waitingForRewardVideoCallback; }
    [[nodiscard]] static std::size_t QueuedEventCount();
    // The handler of a provider; null when it has none.
    [[nodiscard]] static AdProviderHandler* GetHandler(AdProvider provider);

    // Back to a fresh process (the world was reset).
    static void ResetStatics();

private:
    static void InitialiseModules(bool loadAds);
    static void InitialiseModule(AdProvider provider);
    static void TryToLoadFirstAds();
    static engine::Routine LoadFirstAdsRoutine();
    static bool LoadFirstAds();
    static bool SystemLogs();

    static inline std::vector<std::unique_ptr<AdProviderHandler>> AD_PROVIDERS;
    static inline bool isModuleInitialised = false;
    static inline AdsSettings* settings = nullptr;
    static inline double lastInterstitialTime = 0.0;
    static inline RewardedVideoCallback rewardedVideoCallback;
    static inline InterstitialCallback interstitalCallback;
    static inline std::mutex mainThreadEventsLock;
    static inline std::vector<SimpleCallback> mainThreadEvents;
    static inline int mainThreadEventsCount = 0;
    static inline bool isFirstAdLoaded = false;
    static inline bool waitingForRewardVideoCallback = false;
    static inline bool isBannerActive = true;
    static inline engine::Coroutine loadingRoutine;
    static inline std::map<AdProvider, AdProviderHandler*> advertisingActiveModules;
    static inline AdsManagerInitModule* initModule = nullptr;
    static inline std::vector<std::pair<engine::EventToken, AdsBoolCallback>> InterstitialConditions;
    static inline engine::EventToken lastConditionToken = 0;
};

}  // namespace Vornay
