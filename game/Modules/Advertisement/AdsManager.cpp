/*
 * Routes ad calls through the settings to a handler and sends results back through a locked queue.
 * Initialise fills advertisingActiveModules from the owned handlers, starts them at once or after
 * the consent task, and may launch a routine that retries until the first ads can go out. Show
 * calls park the caller's callback in a static slot, the Execute calls put the result on the
 * queue, and Update runs it. lastInterstitialTime holds the moment after which the next
 * interstitial may show, not when the last one did. After a successful start, Initialise refuses
 * another until ResetStatics has run.
 */
#include "game/Modules/Advertisement/AdsManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/text/NumberFormat.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/Modules/Advertisement/AdDummyHandler.h"
#include "game/Modules/Advertisement/AdEventExecutor.h"
#include "game/Modules/Advertisement/AdsManagerInitModule.h"
#include "game/Modules/Advertisement/GDPRLoadingTask.h"
#include "game/Modules/FloatingMessage/FloatingMessage.h"
#include "game/Modules/Initialiser/Initialiser.h"
#include "game/Modules/LoadingSystem/GameLoading.h"
#include "game/Modules/Tween/Tween.h"

namespace Vornay {

using engine::Debug;
using engine::PlayerPrefs;

namespace {

// The initialiser of this constant runs during static initialisation and hooks ResetStatics to the
// engine's reset, so no start-up code has to call it. The value itself is not read.
[[maybe_unused]] const bool resetHooked = [] {
    engine::Engine::onReset().Add([] { AdsManager::ResetStatics(); });
    return true;
}();

double GameTime() { return engine::Time::timeAsDouble(); }

}  // namespace

bool AdsManager::SystemLogs() { return settings && settings->systemLogs; }

void AdsManager::Initialise(AdsManagerInitModule* module, bool loadOnStart) {
    if (isModuleInitialised) {
        Debug::LogWarning("[AdsManager]: Module already exists!");
        return;
    }
    AdsSettings* moduleSettings = module ? module->Settings : nullptr;
    if (!moduleSettings) {
        // Not marked initialised: a later start-up with settings may still run.
        Debug::LogError("[AdsManager]: Settings don't exist!");
        return;
    }
    isFirstAdLoaded = false;
    initModule = module;
    isModuleInitialised = true;
    // Must be set before the steps below: without settings IsModuleEnabled answers false for every
    // provider, and the handler map would stay empty.
    settings = moduleSettings;

    // The stored key tells a first launch from later ones and picks the delay. With a start delay
    // of 30 and a game time of 2, lastInterstitialTime becomes 32 and no conditional show passes
    // until the time is above 32.
    if (!PlayerPrefs::HasKey(FIRST_LAUNCH_PREFS)) {
        lastInterstitialTime = GameTime() + settings->interstitialFirstStartDelay;
        PlayerPrefs::SetInt(FIRST_LAUNCH_PREFS, 1);
    } else {
        lastInterstitialTime = GameTime() + settings->interstitialStartDelay;
    }

    // The component check keeps a single executor on the initialiser's object when Initialise runs
    // again after a reset. With no live object none is added.
    if (engine::GameObject* host = Initialiser::InitialiserGameObject.Get()) {
        if (!host->GetComponent<AdEventExecutor>()) host->AddComponent<AdEventExecutor>();
    }

    // The handlers are created once and outlive ResetStatics, which only resets them. The map
    // below holds raw pointers into this list, so a handler must not be removed while the map
    // names it.
    if (AD_PROVIDERS.empty()) AD_PROVIDERS.push_back(std::make_unique<AdDummyHandler>());
    advertisingActiveModules.clear();
    // A provider gets one map entry however many ad types select it: with Dummy chosen for all
    // three types there is one entry, and it is started once.
    for (const auto& handler : AD_PROVIDERS) {
        if (IsModuleEnabled(handler->ProviderType())) advertisingActiveModules[handler->ProviderType()] = handler.get();
    }

    if (SystemLogs()) {
        const std::pair<const char*, AdProvider> types[] = {{"Banner", settings->bannerType},
                                                            {"Interstitial", settings->interstitialType},
                                                            {"Rewarded Video", settings->rewardedVideoType}};
        // Only warns: a type whose provider has no registered handler stays selected, and calls
        // for it find no handler.
        for (const auto& [name, provider] : types) {
            if (provider != AdProvider::Disable && !IsModuleActive(provider)) {
                Debug::LogWarning(std::string("[AdsManager]: ") + name + " type (" + engine::EnumToString(provider) +
                                  ") is selected, but isn't active!");
            }
        }
    }

    // Consent is required but no answer is stored, so neither the handlers nor the first ads start
    // here. The task's completion resumes with loadOnStart, captured by value because Initialise
    // has returned by then. Handlers that SetGDPR has started in the meantime are skipped by
    // InitialiseModule.
    if (settings->isGDPREnabled && !IsGDPRStateExist()) {
        auto task = std::make_shared<GDPRLoadingTask>();
        task->OnTaskCompleted.Add([loadOnStart] { InitialiseModules(loadOnStart); });
        GameLoading::AddTask(task);
        return;
    }
    InitialiseModules(loadOnStart);
}

void AdsManager::InitialiseModules(bool loadAds) {
    for (const auto& [provider, handler] : advertisingActiveModules) InitialiseModule(provider);
    if (loadAds) TryToLoadFirstAds();
}

void AdsManager::InitialiseModule(AdProvider provider) {
    const std::string name = engine::EnumToString(provider);
    AdProviderHandler* handler = GetHandler(provider);
    if (!IsModuleActive(provider) || !handler) {
        if (SystemLogs()) Debug::LogWarning("[AdsManager]: Module " + name + " is disabled!");
        return;
    }
    // This method is reached both from InitialiseModules and from SetGDPR, so a handler that is
    // already up must not be started twice.
    if (handler->IsInitialised()) {
        if (SystemLogs()) Debug::Log("[AdsManager]: Module " + name + " is already initialised!");
        return;
    }
    if (SystemLogs()) Debug::Log("[AdsManager]: Module " + name + " trying to initialise!");
    handler->Initialise(settings);
}

void AdsManager::TryToLoadFirstAds() {
    // A second call while the routine waits does nothing, so there is one retry loop at a time.
    if (engine::Routines::IsRunning(loadingRoutine)) return;
    loadingRoutine = Tween::InvokeCoroutine(LoadFirstAdsRoutine());
}

// Tries after one second, then waits one second longer after each failure: the attempts fall at
// about 1, 2, 4, 7 and 11 seconds. There is no limit on attempts; the loop ends only when
// LoadFirstAds returns true.
engine::Routine AdsManager::LoadFirstAdsRoutine() {
    co_await engine::WaitForSeconds(1.0f);
    int attempt = 0;
    while (!LoadFirstAds()) {
        co_await engine::WaitForSeconds(static_cast<float>(attempt + 1));
        attempt += 1;
    }
    if (SystemLogs()) Debug::Log("[AdsManager]: First ads have loaded!");
}

// All or nothing: the checks come before the first request, so no ad type is requested until every
// selected provider is initialised. Once done it answers true without requesting again, which also
// ends a routine started later.
bool AdsManager::LoadFirstAds() {
    if (isFirstAdLoaded) return true;
    if (!settings) return false;
    // Stops the loop from requesting ads before the consent answer is stored.
    if (settings->isGDPREnabled && !IsGDPRStateExist()) return false;
    for (AdProvider provider : {settings->rewardedVideoType, settings->interstitialType, settings->bannerType}) {
        if (provider != AdProvider::Disable && !IsModuleInititalized(provider)) return false;
    }
    if (settings->rewardedVideoType != AdProvider::Disable) RequestRewardBasedVideo();
    if (settings->interstitialType != AdProvider::Disable) RequestInterstitial();
    if (settings->bannerType != AdProvider::Disable) ShowBanner();
    isFirstAdLoaded = true;
    return true;
}

// Looks only among providers that the settings select, so a registered but unselected handler
// gives null, and so does Disable.
AdProviderHandler* AdsManager::GetHandler(AdProvider provider) {
    const auto it = advertisingActiveModules.find(provider);
    return it == advertisingActiveModules.end() ? nullptr : it->second;
}

bool AdsManager::IsModuleEnabled(AdProvider provider) {
    // Disable has to be refused first. With bannerType set to Disable, the comparison below would
    // otherwise match it and report it as enabled.
    if (provider == AdProvider::Disable || !settings) return false;
    return provider == settings->bannerType || provider == settings->interstitialType ||
           provider == settings->rewardedVideoType;
}

bool AdsManager::IsModuleActive(AdProvider provider) { return advertisingActiveModules.count(provider) != 0; }

// True only when the map has a handler for the provider, so callers that have checked it
// dereference GetHandler without a null test. A type set to Disable fails here too.
bool AdsManager::IsModuleInititalized(AdProvider provider) {
    AdProviderHandler* handler = GetHandler(provider);
    return handler && handler->IsInitialised();
}

// ----- Banner -----

void AdsManager::ShowBanner() {
    if (!isBannerActive || !settings || !IsModuleInititalized(settings->bannerType)) return;
    GetHandler(settings->bannerType)->ShowBanner();
}

// Leaves isBannerActive alone, so a later ShowBanner brings the banner back; DisableBanner is the
// call that keeps it away.
void AdsManager::HideBanner() {
    if (!settings || !IsModuleInititalized(settings->bannerType)) return;
    GetHandler(settings->bannerType)->HideBanner();
}

void AdsManager::DestroyBanner() {
    if (!settings || !IsModuleInititalized(settings->bannerType)) return;
    GetHandler(settings->bannerType)->DestroyBanner();
}

// The flag is kept even if the provider isn't ready yet, and the first-ads pass then shows the
// banner through ShowBanner.
void AdsManager::EnableBanner() {
    isBannerActive = true;
    ShowBanner();
}

void AdsManager::DisableBanner() {
    // From here ShowBanner does nothing until EnableBanner or ResetStatics sets the flag again,
    // including the call made by the first-ads pass.
    isBannerActive = false;
    HideBanner();
}

// ----- Interstitial -----

void AdsManager::RequestInterstitial() {
    if (!settings || !IsModuleInititalized(settings->interstitialType)) return;
    AdProviderHandler* handler = GetHandler(settings->interstitialType);
    // An interstitial that is already loaded is kept rather than requested again.
    if (!handler->IsInterstitialLoaded()) handler->RequestInterstitial();
}

bool AdsManager::IsInterstitialLoaded() {
    return settings && IsInterstitialLoaded(settings->interstitialType);
}

bool AdsManager::IsInterstitialLoaded(AdProvider provider) {
    AdProviderHandler* handler = GetHandler(provider);
    return handler && handler->IsInterstitialLoaded();
}

// Stores the callback first, replacing the one of an earlier show, so that both outcomes can
// answer it. ignoreConditions skips the time gap and the extra conditions, but the handler must
// still be initialised and have an ad loaded. The extra conditions are asked only once the time
// gap has passed. A refusal answers false through the queue, not inside this call.
void AdsManager::ShowInterstitial(InterstitialCallback callback, bool ignoreConditions) {
    interstitalCallback = std::move(callback);
    AdProviderHandler* handler = settings ? GetHandler(settings->interstitialType) : nullptr;
    if (handler && (ignoreConditions || (CheckInterstitialTime() && CheckExtraInterstitialCondition())) &&
        handler->IsInitialised() && handler->IsInterstitialLoaded()) {
        // The handler takes its parameter by value, so it gets a copy and the slot stays filled
        // for ExecuteInterstitialCallback.
        handler->ShowInterstitial(interstitalCallback);
        return;
    }
    ExecuteInterstitialCallback(false);
}

bool AdsManager::CheckInterstitialTime() {
    if (SystemLogs()) {
        Debug::Log("[AdsManager]: Interstitial Time: " + engine::ToString(lastInterstitialTime) +
                   "; Time: " + engine::ToString(GameTime()));
    }
    // The comparison is strict: with a stored time of 32 a show at exactly 32 is still refused.
    return lastInterstitialTime < GameTime();
}

bool AdsManager::CheckExtraInterstitialCondition() {
    if (InterstitialConditions.empty()) return true;
    bool state = true;
    // A snapshot, so a condition may remove itself.
    const auto conditions = InterstitialConditions;
    for (const auto& [token, condition] : conditions) {
        if (condition && !condition()) {
            state = false;
            break;
        }
    }
    if (SystemLogs()) Debug::Log(std::string("[AdsManager]: Extra condition interstitial state: ") + (state ? "True" : "False"));
    return state;
}

// Tokens start at 1, so the 0 returned for an empty condition never names an entry, and removing
// it is harmless.
engine::EventToken AdsManager::AddInterstitialCondition(AdsBoolCallback condition) {
    if (!condition) return 0;
    InterstitialConditions.emplace_back(++lastConditionToken, std::move(condition));
    return lastConditionToken;
}

void AdsManager::RemoveInterstitialCondition(engine::EventToken token) {
    std::erase_if(InterstitialConditions, [token](const auto& entry) { return entry.first == token; });
}

// Replaces the current wait instead of adding to it: 5 seconds set at time 100 gives 105, even if
// the stored time was 130.
void AdsManager::SetInterstitialDelayTime(float seconds) { lastInterstitialTime = GameTime() + seconds; }

void AdsManager::ResetInterstitialDelayTime() {
    lastInterstitialTime = GameTime() + (settings ? settings->interstitialShowingDelay : 0.0f);
}

void AdsManager::ExecuteInterstitialCallback(bool result) {
    if (!interstitalCallback) return;
    // The caller of this show hears it once; a later show's caller is not answered for it.
    InterstitialCallback callback = std::move(interstitalCallback);
    // A moved-from std::function is left in an unspecified state, so the slot is cleared
    // explicitly; the test at the top relies on it being empty after the first answer.
    interstitalCallback = nullptr;
    CallEventInMainThread([callback = std::move(callback), result] { callback(result); });
}

// ----- Rewarded video -----

void AdsManager::RequestRewardBasedVideo() {
    if (!settings || !IsModuleInititalized(settings->rewardedVideoType)) return;
    AdProviderHandler* handler = GetHandler(settings->rewardedVideoType);
    if (!handler->IsRewardedVideoLoaded()) handler->RequestRewardedVideo();
}

bool AdsManager::IsRewardBasedVideoLoaded() {
    if (!settings || !IsModuleInititalized(settings->rewardedVideoType)) return false;
    return GetHandler(settings->rewardedVideoType)->IsRewardedVideoLoaded();
}

void AdsManager::ShowRewardBasedVideo(RewardedVideoCallback callback, bool showErrorMessage) {
    // Opens the single answer for this show; ExecuteRewardVideoCallback closes it again when it
    // queues the result.
    waitingForRewardVideoCallback = true;
    rewardedVideoCallback = std::move(callback);
    AdProviderHandler* handler = settings ? GetHandler(settings->rewardedVideoType) : nullptr;
    if (handler && handler->IsInitialised() && handler->IsRewardedVideoLoaded()) {
        handler->ShowRewardedVideo(rewardedVideoCallback);
        return;
    }
    // The false result waits in the queue for Update, while the error message is requested at
    // once.
    ExecuteRewardVideoCallback(false);
    if (showErrorMessage) ShowErrorMessage();
}

// The flag, not an emptied slot, makes the answer happen once: if true is reported and then false,
// only true is queued, although the callback is still stored.
void AdsManager::ExecuteRewardVideoCallback(bool result) {
    if (!rewardedVideoCallback || !waitingForRewardVideoCallback) return;
    RewardedVideoCallback callback = rewardedVideoCallback;
    CallEventInMainThread([callback = std::move(callback), result] { callback(result); });
    waitingForRewardVideoCallback = false;
    if (SystemLogs()) Debug::Log(std::string("[AdsManager]: Reward received: ") + (result ? "True" : "False"));
}

// ----- The main-thread queue -----

void AdsManager::CallEventInMainThread(SimpleCallback callback) {
    if (!callback) return;
    std::lock_guard lock(mainThreadEventsLock);
    mainThreadEvents.push_back(std::move(callback));
    mainThreadEventsCount = static_cast<int>(mainThreadEvents.size());
}

// Counts only waiting entries. Called from a queued callback, it leaves out the batch that Update
// has already taken.
std::size_t AdsManager::QueuedEventCount() {
    std::lock_guard lock(mainThreadEventsLock);
    return mainThreadEvents.size();
}

void AdsManager::Update() {
    // Swap the list out under the lock and run it outside; entries queued meanwhile (from any
    // thread, or by a callback) are picked up by the next round of the same pass.
    while (true) {
        std::vector<SimpleCallback> batch;
        {
            // The lock covers only the swap. std::mutex is not recursive, so a callback that
            // queues another through CallEventInMainThread could not be run while it is held. A
            // callback must not requeue itself unconditionally, since this loop runs until the
            // queue is empty.
            std::lock_guard lock(mainThreadEventsLock);
            if (mainThreadEvents.empty()) {
                mainThreadEventsCount = 0;
                break;
            }
            batch.swap(mainThreadEvents);
            mainThreadEventsCount = 0;
        }
        for (auto& callback : batch) {
            if (!callback) continue;
            // A callback that throws is reported, and the rest of the batch still runs.
            try {
                callback();
            } catch (...) {
                engine::detail::ReportCallbackException("ads callback", std::current_exception());
            }
        }
    }

    // The wait restarts whether or not an ad was shown. With a showing delay of 30, an attempt
    // refused at time 100 is repeated after 130; without the reset it would be repeated on every
    // frame.
    if (settings && settings->autoShowInterstitial && lastInterstitialTime < GameTime()) {
        ShowInterstitial(nullptr, false);
        ResetInterstitialDelayTime();
    }
}

// ----- Consent -----

void AdsManager::SetGDPR(bool state) {
    // Stored before the handlers are touched, so one started below already finds the answer in the
    // prefs. Running handlers are told the new state directly instead.
    PlayerPrefs::SetInt(GDPR_PREFS, state ? 1 : 0);
    for (const auto& [provider, handler] : advertisingActiveModules) {
        if (!handler->IsInitialised()) InitialiseModule(provider);
        else handler->SetGDPR(state);
    }
}

// False means either refused or never asked; IsGDPRStateExist tells the two apart, as a stored 0
// counts as an answer.
bool AdsManager::GetGDPRState() { return PlayerPrefs::GetInt(GDPR_PREFS, 0) == 1; }

bool AdsManager::IsGDPRStateExist() { return PlayerPrefs::HasKey(GDPR_PREFS); }

// ----- Provider reports -----

void AdsManager::OnProviderInitialised(AdProvider provider) { AdProviderInitialised.Invoke(provider); }

void AdsManager::OnProviderAdLoaded(AdProvider provider, AdType type) { AdLoaded.Invoke(provider, type); }

void AdsManager::OnProviderAdDisplayed(AdProvider provider, AdType type) {
    AdDisplayed.Invoke(provider, type);
    if (type == AdType::Interstitial || type == AdType::RewardedVideo) ResetInterstitialDelayTime();
}

// The gap restarts here as well as on display, so it is counted from the close: with a delay of
// 30, an ad displayed at 100 and closed at 125 moves the limit from 130 to 155. Rewarded videos
// push interstitials back in the same way.
void AdsManager::OnProviderAdClosed(AdProvider provider, AdType type) {
    AdClosed.Invoke(provider, type);
    if (type == AdType::Interstitial || type == AdType::RewardedVideo) ResetInterstitialDelayTime();
}

void AdsManager::ShowErrorMessage() { FloatingMessage::ShowMessage(NetworkErrorMessage, 1.0f); }

void AdsManager::ResetStatics() {
    // The handler objects are kept, so each must drop its initialised flag here; InitialiseModule
    // would otherwise skip it at the next start.
    for (const auto& handler : AD_PROVIDERS) handler->Reset();
    isModuleInitialised = false;
    settings = nullptr;
    lastInterstitialTime = 0.0;
    rewardedVideoCallback = nullptr;
    interstitalCallback = nullptr;
    {
        // Other threads may be queueing at this moment, hence the lock. Callbacks still waiting
        // are dropped without an answer.
        std::lock_guard lock(mainThreadEventsLock);
        mainThreadEvents.clear();
        mainThreadEventsCount = 0;
    }
    isFirstAdLoaded = false;
    waitingForRewardVideoCallback = false;
    isBannerActive = true;
    loadingRoutine = {};
    advertisingActiveModules.clear();
    initModule = nullptr;
    // lastConditionToken is not set back, so a token kept from before the reset cannot remove a
    // condition added after it.
    InterstitialConditions.clear();
    AdProviderInitialised.Clear();
    AdLoaded.Clear();
    AdDisplayed.Clear();
    AdClosed.Clear();
}

}  // namespace Vornay
