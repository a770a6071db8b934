/*
 * Runs the interstitial, rewarded and banner units on top of the mediation SDK, mostly from its
 * events. Initialize stores the unit ids and starts the SDK, whose initialized event then leads to
 * the subscriptions and the first loads. An interstitial occasion enters at
 * ShowInterstitialAdsIfNeeded, may be used up by the on-fire alert, must pass
 * CanShowInterstitialAds, and ends in a show after the overlay's few seconds. Paid revenue flows
 * back into OnInterstitialRevenuePaid, which can store a pause that later occasions respect.
 * Rewarded shows share one callback slot, which AnswerRewarded empties.
 */
#include "game/publisher/AdsManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/assets/Registration.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodRegistry.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/Analytics.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Canvas.h"
#include "game/publisher/AnalyticsManager.h"
#include "game/publisher/ConfigurationManager.h"
#include "game/publisher/OnFireAlert.h"
#include "game/publisher/TambleDataManager.h"

namespace Ostrel {

ENGINE_COMPONENT(Ostrel::AdsManager);
// Invoke and CancelInvoke below name their methods by string, so renaming one of these means
// changing its registration and those strings together.
ENGINE_METHOD(AdsManager, ShowInterstitialAdsIfNeeded);
ENGINE_METHOD(AdsManager, ShowInterstitialAds);
ENGINE_METHOD(AdsManager, HideAdBreak);
ENGINE_METHOD(AdsManager, LoadInterstitial);
ENGINE_METHOD(AdsManager, LoadRewardedAd);
ENGINE_METHOD(AdsManager, ShowRewardedAd);

using engine::Debug;
using engine::PlayerPrefs;
using engine::sdk::AdErrorInfo;
using engine::sdk::AdInfo;
using engine::sdk::AdMediation;

namespace {

std::int64_t NowUnix() { return engine::Clock::UnixTimeSeconds(); }

double Now() { return engine::Clock::RealtimeSinceStartup(); }

// 2, 4, 8, 16, 32, then 64 s for every further failure.
float RetryDelay(int attempt) { return static_cast<float>(std::exp2(std::min(6, attempt))); }

// Switches just the canvas component and leaves the object itself alone; a missing object or
// canvas makes the call do nothing.
void SetCanvasOf(const char* objectName, bool enabled) {
    if (engine::GameObject* go = engine::GameObject::Find(objectName)) {
        if (auto* canvas = go->GetComponent<engine::Canvas>()) canvas->SetEnabled(enabled);
    }
}

// Subscribes `handler` to `event` for our unit only; returns the undo.
template <class... Args, class H>
std::function<void()> Subscribe(engine::Event<const std::string&, Args...>& event, engine::Ref<AdsManager> self,
                                const std::string* unit, H handler) {
    // `unit` points at an id member of the manager, so the reference must be found alive before
    // the pointer is read. The id is compared at event time, not copied at subscription.
    const engine::EventToken token = event.Add([self, unit, handler](const std::string& adUnit, Args... args) {
        AdsManager* manager = self.Get();
        if (!manager || adUnit != *unit) return;
        handler(*manager, args...);
    });
    // The undo keeps a reference to the event, so the event must outlive it; here they belong to
    // the SDK object that AdMediation::Get returns.
    return [&event, token] { event.Remove(token); };
}

}  // namespace

void AdsManager::Awake() {
    // The first manager to wake takes `instance`; a later one finds it occupied and destroys its
    // own game object.
    if (!instance) {
        instance = this;
    } else if (instance.Get() != this) {
        Destroy(gameObject());
    }
    DontDestroyOnLoad(gameObject());
}

void AdsManager::OnDestroy() { Unsubscribe(); }

void AdsManager::Unsubscribe() {
    // Clearing the list after running the undos makes a repeated call harmless, as no token is
    // removed twice.
    for (auto& undo : unsubscribe_) undo();
    unsubscribe_.clear();
}

void AdsManager::Initialize(std::string interstitialId, std::string bannerId, std::string rewardedId,
                            InterstitialLogicType logicType) {
    adUnitInterstitialId = std::move(interstitialId);
    adUnitBannerId = std::move(bannerId);
    adUnitRewardedId = std::move(rewardedId);
    interstitialLogicType = logicType;
    Debug::Log("--> adUnitInterstitialId: " + adUnitInterstitialId);
    Debug::Log("--> adUnitBannerId: " + adUnitBannerId);
    Debug::Log("--> adUnitRewardedId: " + adUnitRewardedId);

    // The ids are stored before this point because the handlers and the first loads read them.
    // Listening starts before InitializeSdk, so the initialized event cannot be missed even if it
    // were raised during that call.
    AdMediation& sdk = AdMediation::Get();
    engine::Ref<AdsManager> self(this);
    const engine::EventToken token = sdk.sdkInitialized.Add([self](const engine::sdk::SdkConfiguration&) {
        if (AdsManager* manager = self.Get()) manager->OnSdkInitialized();
    });
    unsubscribe_.push_back([&sdk, token] { sdk.sdkInitialized.Remove(token); });
    if (const auto userId = TambleDataManager::GetUserID()) sdk.SetUserId(*userId);
    sdk.InitializeSdk();
}

// Each unit's handlers are in place before its first load, so a quick loaded or failed answer
// still reaches them.
void AdsManager::OnSdkInitialized() {
    SubscribeBanner();
    SubscribeInterstitial();
    LoadInterstitial();
    SubscribeRewarded();
    LoadRewardedAd();
}

void AdsManager::SubscribeBanner() {
    AdMediation& sdk = AdMediation::Get();
    // Without a banner unit nothing is created or subscribed; ShowBannerAd and HideBannerAd turn
    // away on the same empty id.
    if (adUnitBannerId.empty()) return;
    sdk.CreateBanner(adUnitBannerId, engine::sdk::BannerPosition::BottomCenter);
    sdk.SetBannerBackgroundColor(adUnitBannerId, engine::Color(0, 0, 0, 0));
    unsubscribe_.push_back(Subscribe(sdk.banner.adRevenuePaid, engine::Ref<AdsManager>(this), &adUnitBannerId, [](AdsManager& m, const AdInfo& info) {
        m.ImpressionEvent(info);
        TambleDataManager::SendAdsRevenue(info);
    }));
}

void AdsManager::SubscribeInterstitial() {
    auto& events = AdMediation::Get().interstitial;
    const std::string* unit = &adUnitInterstitialId;
    unsubscribe_.push_back(Subscribe(events.adLoaded, engine::Ref<AdsManager>(this), unit, [](AdsManager& m, const AdInfo&) {
        Debug::Log("--> OnInterstitialLoadedEvent()");
        // A successful load ends the run of failures, so the next failure waits 2 s again instead
        // of going on from the last delay.
        m.retryAttempt = 0;
    }));
    unsubscribe_.push_back(Subscribe(events.adLoadFailed, engine::Ref<AdsManager>(this), unit, [](AdsManager& m, const AdErrorInfo& error) {
        Debug::Log("--> OnInterstitialLoadFailedEvent()");
        // The retry comes first, so that nothing in the event's path can stop it.
        m.retryAttempt += 1;
        // The attempt is raised before the delay is worked out: the first failure waits 2 s, the
        // third 8 s, the sixth and later ones 64 s.
        m.Invoke("LoadInterstitial", RetryDelay(m.retryAttempt));
        AnalyticsManager::LogEvent("interstitial_load_failed", {{"Message", error.message}}, {AnalyticsTarget::Game});
    }));
    unsubscribe_.push_back(Subscribe(events.adDisplayed, engine::Ref<AdsManager>(this), unit, [](AdsManager& m, const AdInfo&) {
        // Only an interstitial that reached the screen counts.
        PlayerPrefs::SetInt(InterstitialsCountKey, PlayerPrefs::GetInt(InterstitialsCountKey, 0) + 1);
        m.sessionInterstitialsShownCount += 1;
    }));
    unsubscribe_.push_back(Subscribe(events.adDisplayFailed, engine::Ref<AdsManager>(this), unit, [](AdsManager& m, const AdErrorInfo&, const AdInfo&) {
        Debug::Log("--> OnInterstitialAdFailedToDisplayEvent()");
        m.LoadInterstitial();
    }));
    unsubscribe_.push_back(Subscribe(events.adHidden, engine::Ref<AdsManager>(this), unit, [](AdsManager& m, const AdInfo&) {
        m.LoadInterstitial();
        // The gap is counted from the close, not from the display, so time spent watching the ad
        // does not use it up. It has to be set before the next occasion is scheduled.
        m.interstitialCloseDateTime = Now();
        if (m.interstitialLogicType == InterstitialLogicType::ScheduledWithDelay) {
            m.ShowInterstitialAdsWithDelay(ConfigurationManager::AdsInterstitialDelayDuration());
        }
    }));
    unsubscribe_.push_back(Subscribe(events.adRevenuePaid, engine::Ref<AdsManager>(this), unit, [](AdsManager& m, const AdInfo& info) {
        m.OnInterstitialRevenuePaid(info);
    }));
}

// `loadedRewardedAdInfo` follows the loaded ad: set on load, dropped on a failed load, a failed
// display or a close. The interstitial and rewarded units keep separate retry counters, so trouble
// with one does not lengthen the waits of the other.
void AdsManager::SubscribeRewarded() {
    auto& events = AdMediation::Get().rewarded;
    const std::string* unit = &adUnitRewardedId;
    unsubscribe_.push_back(Subscribe(events.adLoaded, engine::Ref<AdsManager>(this), unit, [](AdsManager& m, const AdInfo& info) {
        Debug::Log("--> OnRewardedAdLoadedEvent()");
        m.loadedRewardedAdInfo = info;
        m.rewardedRetryAttempt = 0;
    }));
    unsubscribe_.push_back(Subscribe(events.adLoadFailed, engine::Ref<AdsManager>(this), unit, [](AdsManager& m, const AdErrorInfo& error) {
        Debug::Log("--> OnRewardedAdLoadFailedEvent()");
        m.loadedRewardedAdInfo.reset();
        m.rewardedRetryAttempt += 1;
        m.Invoke("LoadRewardedAd", RetryDelay(m.rewardedRetryAttempt));
        AnalyticsManager::LogEvent("rewarded_load_failed", {{"Message", error.message}}, {AnalyticsTarget::Game});
    }));
    unsubscribe_.push_back(Subscribe(events.adDisplayed, engine::Ref<AdsManager>(this), unit, [](AdsManager&, const AdInfo&) {
        Debug::Log("--> OnRewardedAdDisplayedEvent()");
    }));
    unsubscribe_.push_back(Subscribe(events.adClicked, engine::Ref<AdsManager>(this), unit, [](AdsManager&, const AdInfo&) {
        Debug::Log("--> OnRewardedAdClickedEvent()");
    }));
    unsubscribe_.push_back(Subscribe(events.adDisplayFailed, engine::Ref<AdsManager>(this), unit, [](AdsManager& m, const AdErrorInfo&, const AdInfo&) {
        Debug::Log("--> OnRewardedAdFailedToDisplayEvent()");
        m.loadedRewardedAdInfo.reset();
        m.LoadRewardedAd();
        // Answered last, once the old ad's info is dropped and a new load is requested, so the
        // callback meets a settled state.
        m.AnswerRewarded(false);
    }));
    unsubscribe_.push_back(Subscribe(events.adReceivedReward, engine::Ref<AdsManager>(this), unit, [](AdsManager& m, const engine::sdk::AdReward&, const AdInfo&) {
        Debug::Log("--> OnRewardedAdReceivedRewardEvent()");
        // Just noted here; the caller hears of it when the ad closes, in the adHidden handler.
        m.hasReward = true;
    }));
    unsubscribe_.push_back(Subscribe(events.adHidden, engine::Ref<AdsManager>(this), unit, [](AdsManager& m, const AdInfo&) {
        Debug::Log("--> OnRewardedAdHiddenEvent()");
        m.loadedRewardedAdInfo.reset();
        m.LoadRewardedAd();
        m.rewardedVideoCloseDateTime = Now();
        // The flag is copied and cleared before the answer, so a reward cannot carry over into the
        // next show.
        const bool reward = m.hasReward;
        m.hasReward = false;
        m.AnswerRewarded(reward);
    }));
    unsubscribe_.push_back(Subscribe(events.adRevenuePaid, engine::Ref<AdsManager>(this), unit, [](AdsManager& m, const AdInfo& info) {
        m.ImpressionEvent(info);
        TambleDataManager::SendAdsRevenue(info);
    }));
}

std::int64_t AdsManager::NextInterstitialUnixTimestamp() {
    const std::string text = PlayerPrefs::GetString(NextInterstitialUnixTimestampKey, "0");
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "123abc" parses 123 but stops early, so it counts as
    // unreadable. Falling back to 0 puts the pause's end in 1970, which means no pause at all.
    if (error != std::errc() || end != text.data() + text.size()) {
        Debug::LogWarning("--> Unreadable " + std::string(NextInterstitialUnixTimestampKey) + " \"" + text + "\"; read as 0");
        return 0;
    }
    return value;
}

// Checks in turn that an ad is loaded, that the policy allows it, that the gap since the last
// closed ad has passed and that the stored pause is over. It changes nothing, so it can be asked
// at any time.
bool AdsManager::CanShowInterstitialAds() const {
    if (!AdMediation::Get().IsInterstitialReady(adUnitInterstitialId)) return false;
    if (!ConfigurationManager::AdsIsInterstitialLevelStartEnabled()) return false;
    if (interstitialCloseDateTime || rewardedVideoCloseDateTime) {
        const double delay = ConfigurationManager::AdsInterstitialDelayDuration();
        const double now = Now();
        // An ad kind that has not closed yet counts as infinitely long ago and cannot block. With
        // a delay of 30 s, an interstitial closed 40 s ago and a rewarded ad closed 10 s ago, the
        // answer is no for another 20 s.
        const double sinceInterstitial = interstitialCloseDateTime ? now - *interstitialCloseDateTime
                                                                   : std::numeric_limits<double>::infinity();
        const double sinceRewarded = rewardedVideoCloseDateTime ? now - *rewardedVideoCloseDateTime
                                                                : std::numeric_limits<double>::infinity();
        if (sinceInterstitial < delay || sinceRewarded < delay) return false;
    }
    return NowUnix() >= NextInterstitialUnixTimestamp();
}

bool AdsManager::IsNeedToShowOnFireAlert() {
    const auto onFire = TambleDataManager::GetCurrentGameOnFire();
    if (!onFire || *onFire == TambleDataManager::ThisGame()) return false;
    const int count = PlayerPrefs::GetInt(OnFireAlertShowCountKey, 0);
    const int skip = ConfigurationManager::OnFireAlertSkipCount();
    const int last = PlayerPrefs::GetInt(OnFireAlertShowLastCountKey, 0);
    if (!ConfigurationManager::OnFireAlertEnabled()) return false;
    // `skip` occasions pass between two alerts. With skip 2, count 0 shows and stores last 0;
    // counts 1 and 2 do not exceed the skip; count 3 shows and stores last 3; the next is 6.
    // Occasions turned away by the earlier returns are not counted.
    const bool show = count == 0 || count - last > skip;
    if (show) PlayerPrefs::SetInt(OnFireAlertShowLastCountKey, count);
    PlayerPrefs::SetInt(OnFireAlertShowCountKey, count + 1);
    return show;
}

// Forgets the highest revenue along with the pause, so the next paid interstitial sets a new
// maximum instead of being measured against the old one. The session count is left as it is.
void AdsManager::ClearInterstitialPause() {
    PlayerPrefs::DeleteKey(NextInterstitialUnixTimestampKey);
    maxRevenueInterstitial = 0.0;
    PlayerPrefs::DeleteKey(InterstitialsCountKey);
}

void AdsManager::ShowInterstitialAdsIfNeeded() {
    Debug::Log("--> ShowInterstitialAdsIfNeeded()");
    // One ad break at a time: a second occasion before its interstitial is dropped.
    if (adBreakPending_) return;
    // While this game is itself the one on fire, a stored pause is lifted even if its end has not
    // come.
    if (TambleDataManager::GetCurrentGameOnFire() == TambleDataManager::ThisGame() &&
        !PlayerPrefs::GetString(NextInterstitialUnixTimestampKey).empty()) {
        ClearInterstitialPause();
    }
    // An alert occasion that shows nothing leaves the occasion to the interstitial.
    if (IsNeedToShowOnFireAlert() && ShowOnFireGame()) return;
    if (!CanShowInterstitialAds()) return;
    ShowAdBreak();
    adBreakPending_ = true;
    Invoke("HideAdBreak", AdBreakDuration);
    Invoke("ShowInterstitialAds", AdBreakDuration);
}

bool AdsManager::ShowOnFireGame() {
    // The comparison is strict: with a minimum of 3, the alert waits until a fourth interstitial
    // has been displayed in this session. Until then false hands the occasion back to the
    // interstitial.
    if (sessionInterstitialsShownCount <= ConfigurationManager::AdsInterstitialsMinNumberBeforeDropMultiplier()) return false;
    Debug::Log("--> ShowOnFireGame()");
    if (engine::GameObject* go = engine::GameObject::Find(OnFireAlert::ObjectName)) {
        if (auto* alert = go->GetComponent<OnFireAlert>()) alert->Show();
    }
    // The alert takes the place of an interstitial, so no adHidden event will follow to schedule
    // the next occasion; it has to be done here.
    if (interstitialLogicType == InterstitialLogicType::ScheduledWithDelay) {
        ShowInterstitialAdsWithDelay(ConfigurationManager::AdsInterstitialDelayDuration());
    }
    return true;
}

void AdsManager::ShowInterstitialAds() {
    Debug::Log("--> ShowInterstitialAds()");
    adBreakPending_ = false;
    // On the way from ShowInterstitialAdsIfNeeded the pause has already run out, and its leftovers
    // are removed here. This comes before the show, so the revenue of this very ad can become the
    // new maximum.
    if (!PlayerPrefs::GetString(NextInterstitialUnixTimestampKey).empty()) ClearInterstitialPause();
    // The counts rise when the interstitial is displayed.
    AdMediation::Get().ShowInterstitial(adUnitInterstitialId);
}

void AdsManager::ShowInterstitialAdsWithDelay(float delay) {
    Debug::Log("--> ShowInterstitialAdsWithDelay()");
    // Drops an occasion that is still waiting, so repeated calls move the next one back instead of
    // piling up.
    CancelInvoke("ShowInterstitialAdsIfNeeded");
    Debug::Log("--> AdsInterstitialDelayDuration: " + engine::ToString(delay));
    // The extra second lets the gap test in CanShowInterstitialAds pass: with a delay of 30 s the
    // occasion comes at about 31 s, when the 30 s since the close are over. A delay of 0 schedules
    // nothing.
    if (delay != 0.0f) Invoke("ShowInterstitialAdsIfNeeded", delay + 1.0f);
}

void AdsManager::ShowAdBreak() {
    Debug::Log("--> ShowAdBreak()");
    SetCanvasOf("AdsBreak", true);
}

void AdsManager::HideAdBreak() {
    Debug::Log("--> HideAdBreak()");
    SetCanvasOf("AdsBreak", false);
}

// Passes the fire on to the next game and pauses this game's interstitials. Both ends are counted
// from one reading of the clock: at 1000 with a disable period of 600, "1600" is stored as the
// pause's end.
void AdsManager::SetNextGameOnFire() {
    const std::int64_t now = NowUnix();
    const std::int64_t offEnd = now + ConfigurationManager::AdsInterstitialDisablePeriod();
    const std::int64_t fireEnd = now + ConfigurationManager::GameOnFirePeriod();
    Debug::Log("--> SetNextGameOnFire() > nextInterstitialOffEndDate " + std::to_string(offEnd));
    Debug::Log("--> SetNextGameOnFire() > nextGameOnFireEndDate " + std::to_string(fireEnd));
    // Pausing for a fire that nobody took would only cost this game its interstitials.
    if (!TambleDataManager::SetNextGameOnFire(TambleDataManager::ThisGame(), static_cast<double>(fireEnd))) {
        Debug::LogWarning("--> SetNextGameOnFire(): the parent app took no next game; nothing is stored");
        return;
    }
    // With the counters back at zero, the next counted alert occasion has count 0 and shows at
    // once, whatever the skip count.
    PlayerPrefs::SetInt(OnFireAlertShowLastCountKey, 0);
    PlayerPrefs::SetInt(OnFireAlertShowCountKey, 0);
    PlayerPrefs::SetInt(OnFireAlertDisplayedCountKey, 0);
    PlayerPrefs::SetString(NextInterstitialUnixTimestampKey, std::to_string(offEnd));
}

// Two things can pass the fire on: a sharp fall in revenue, or SetInterstitialDate returning true.
// Both also need more interstitials displayed in this session than the configured minimum.
void AdsManager::OnInterstitialRevenuePaid(const AdInfo& info) {
    const double revenue = info.revenue;
    Debug::Log("--> OnInterstitialAdRevenuePaidEvent: " + engine::ToString(revenue) + " - " + info.revenuePrecision);
    ImpressionEvent(info);
    const int minN = ConfigurationManager::AdsInterstitialsMinNumberBeforeDropMultiplier();
    const std::int64_t now = NowUnix();
    const int cycle = ConfigurationManager::GamePlayDuration();

    // A negative revenue is the SDK's "unknown": it says nothing about a drop.
    if (revenue >= 0.0) {
        if (revenue > maxRevenueInterstitial) {
            maxRevenueInterstitial = revenue;
            Debug::Log("--> OnInterstitialAdRevenuePaidEvent: Set max value");
        } else {
            // With a maximum of 0.04 and a new revenue of 0.01 the factor is 4, which meets a drop
            // multiplier of 3. A revenue of 0 after a positive maximum gives infinity, which meets
            // any finite multiplier; 0 against a maximum of 0 gives NaN, and the comparison fails.
            const double factor = maxRevenueInterstitial / revenue;
            Debug::Log("--> OnInterstitialAdRevenuePaidEvent: factor - " + engine::ToString(factor));
            if (factor >= ConfigurationManager::AdsInterstitialRevenueDropMultiplier() &&
                sessionInterstitialsShownCount > minN) {
                SetNextGameOnFire();
            }
        }
    }

    // Reached for unknown revenue too, so the date is recorded for each paid interstitial whatever
    // its amount.
    const bool ended = TambleDataManager::SetInterstitialDate(TambleDataManager::ThisGame(), static_cast<double>(now),
                                                              static_cast<double>(cycle));
    Debug::Log(std::string("--> OnInterstitialAdRevenuePaidEvent: SetInterstitialDate: ") + (ended ? "True" : "False"));
    // This route is taken just while no game is on fire, so it does not replace a fire that is
    // already burning, such as one the drop test has just passed on.
    if (ended && !TambleDataManager::GetCurrentGameOnFire() && sessionInterstitialsShownCount > minN) SetNextGameOnFire();
    TambleDataManager::SendAdsRevenue(info);
}

// The banner, interstitial and rewarded revenue handlers all report through here, so a change to
// the parameters affects the three alike.
void AdsManager::ImpressionEvent(const AdInfo& info) const {
    const std::vector<engine::sdk::AnalyticsParameter> parameters = {
        {"ad_platform", AdPlatform},        {"ad_source", info.networkName}, {"ad_unit_name", info.adUnitIdentifier},
        {"ad_format", info.adFormat},       {"value", info.revenue},         {"currency", "USD"},
    };
    engine::sdk::Analytics::Get().LogEvent("ad_impression", parameters);
}

void AdsManager::ShowBannerAd() {
    AdsManager* manager = instance.Get();
    if (!manager || manager->adUnitBannerId.empty()) return;
    AdMediation::Get().ShowBanner(manager->adUnitBannerId);
}

void AdsManager::HideBannerAd() {
    AdsManager* manager = instance.Get();
    if (!manager || manager->adUnitBannerId.empty()) return;
    AdMediation::Get().HideBanner(manager->adUnitBannerId);
}

bool AdsManager::IsRewardedVideoAdReady() {
    AdsManager* manager = instance.Get();
    return manager && AdMediation::Get().IsRewardedAdReady(manager->adUnitRewardedId);
}

void AdsManager::ShowRewardedVideoAdAfterDelay(std::optional<std::string> customData, float time,
                                               RewardedCallback completeAction) {
    AdsManager* manager = instance.Get();
    // One rewarded show at a time: a newcomer is answered at once, the waiting caller keeps its turn.
    if (!manager || manager->rewardedVideoFinishAction || !IsRewardedVideoAdReady()) {
        if (completeAction) completeAction(false);
        return;
    }
    // The data and callback wait in members because Invoke carries just a method name;
    // ShowRewardedAd picks the data up when the delay is over. The filled callback slot also marks
    // a show as pending.
    manager->customData = std::move(customData);
    manager->rewardedVideoFinishAction = std::move(completeAction);
    manager->Invoke("ShowRewardedAd", time);
}

void AdsManager::AnswerRewarded(bool result) {
    RewardedCallback action = std::move(rewardedVideoFinishAction);
    // The slot is emptied before the call, so the callback may ask for another rewarded show
    // without being refused as pending. A moved-from std::function has an unspecified state, hence
    // the explicit reset.
    rewardedVideoFinishAction = nullptr;
    if (action) action(result);
}

void AdsManager::ShowRewardedAd() {
    AdMediation& sdk = AdMediation::Get();
    // The ad may have gone while the show waited.
    if (!sdk.IsRewardedAdReady(adUnitRewardedId)) {
        AnswerRewarded(false);
        return;
    }
    // Missing custom data is passed on as an empty text.
    sdk.ShowRewardedAd(adUnitRewardedId, {}, customData.value_or(""));
}

void AdsManager::LoadInterstitial() {
    Debug::Log("--> LoadInterstitial()");
    AdMediation::Get().LoadInterstitial(adUnitInterstitialId);
}

void AdsManager::LoadRewardedAd() {
    Debug::Log("--> LoadRewardedAd()");
    AdMediation::Get().LoadRewardedAd(adUnitRewardedId);
}

void AdsManager::OnApplicationPause(bool paused) {
    // Repeated notices of the same state are ignored. `isGamePaused` starts as true, so a first
    // notice of false counts as a change and, with the delayed schedule, opens an interstitial
    // occasion.
    if (paused == isGamePaused) return;
    isGamePaused = paused;
    if (!paused && interstitialLogicType == InterstitialLogicType::ScheduledWithDelay) ShowInterstitialAdsIfNeeded();
}

}  // namespace Ostrel
