/*
 * Plays an ad network in memory, keeping state per ad unit and sending events through
 * SdkEventQueue. A full-screen unit goes from loading to loaded to showing and back to idle
 * through Load, Show and Finish, while a banner lives in its own map and can be loaded and shown
 * in either order. Whether a load or show succeeds is settled when it is accepted, from the unit's
 * script queue or else from the settings. InitializeSdk has to complete before loads and banners
 * are accepted.
 */
#include "engine/sdk/AdMediationStandIn.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/sdk/SdkEventQueue.h"
#include "engine/sdk/StandInSettings.h"

namespace engine::sdk {

namespace {

// Borrowed, not owned: nothing here deletes it, so an implementation must outlive its
// installation.
AdMediation* installed = nullptr;

// Events with no delay go through the queue too, which keeps the interface's promise that they
// come after the call that caused them.
void Later(double delay, std::function<void()> event) { SdkEventQueue::Get().Schedule(delay, std::move(event)); }

}  // namespace

AdMediation& AdMediation::Get() { return installed ? *installed : AdMediationStandIn::Instance(); }

void AdMediation::Install(AdMediation* implementation) { installed = implementation; }

AdMediationStandIn& AdMediationStandIn::Instance() {
    static AdMediationStandIn instance;
    return instance;
}

AdMediationStandIn::AdMediationStandIn() {
    // The instance is a function-local static that lives until exit, so the captured pointer stays
    // valid for later resets.
    Engine::onReset().Add([this] {
        Reset();
        installed = nullptr;
    });
}

void AdMediationStandIn::Reset() {
    // Dropping the flag is enough: the next settings() call starts from fresh defaults, so values
    // changed through the returned reference do not survive a reset.
    settingsLoaded_ = false;
    userId_.clear();
    initializing_ = false;
    initialized_ = false;
    units_.clear();
    banners_.clear();
    loadScripts_.clear();
    showScripts_.clear();
    shows_.clear();
    sdkInitialized.Clear();
    banner.Clear();
    interstitial.Clear();
    rewarded.Clear();
}

AdMediationSettings& AdMediationStandIn::settings() {
    if (!settingsLoaded_) {
        // Set before reading, so the file is read at most once per reset, whatever the read gives.
        settingsLoaded_ = true;
        settings_ = AdMediationSettings{};
        StandInSettings::Read(kSettingsPath, settings_);
    }
    return settings_;
}

void AdMediationStandIn::InitializeSdk() {
    // Repeated calls, pending or done, raise no second sdkInitialized.
    if (initializing_ || initialized_) return;
    initializing_ = true;
    Later(settings().initializeDelay, [this] {
        // The flags change before the event, so a listener can load ads or create banners from
        // inside its handler.
        initializing_ = false;
        initialized_ = true;
        sdkInitialized.Invoke(GetSdkConfiguration());
    });
}

SdkConfiguration AdMediationStandIn::GetSdkConfiguration() const {
    if (!initialized_) return {};
    // A const method cannot call settings(), so this reads the field directly; InitializeSdk has
    // already filled it by asking for the delay.
    return SdkConfiguration{true, settings_.countryCode};
}

AdEvents& AdMediationStandIn::EventsOf(const std::string& format) {
    if (format == kBannerFormat) return banner;
    // Any format other than banner and rewarded falls through to interstitial.
    return format == kRewardedFormat ? rewarded : interstitial;
}

// Takes the oldest scripted outcome, and falls back to the settings once the queue is empty. With
// one scripted failure and loadsSucceed true, the first load fails and the second succeeds.
AdMediationStandIn::LoadOutcome AdMediationStandIn::NextLoad(const std::string& adUnitId) {
    auto& script = loadScripts_[adUnitId];
    if (!script.empty()) {
        LoadOutcome next = std::move(script.front());
        script.pop_front();
        return next;
    }
    if (settings().loadsSucceed) return LoadOutcome::Loads();
    return LoadOutcome::Fails(AdErrorInfo::kNoFill, "No Fill");
}

AdMediationStandIn::ShowOutcome AdMediationStandIn::NextShow(const std::string& adUnitId) {
    auto& script = showScripts_[adUnitId];
    if (!script.empty()) {
        ShowOutcome next = std::move(script.front());
        script.pop_front();
        return next;
    }
    // The settings' grantsReward counts only for unscripted shows; a scripted outcome brings its
    // own.
    if (settings().showsSucceed) return ShowOutcome::Shows(settings().grantsReward);
    return ShowOutcome::Fails(AdErrorInfo::kDisplayFailed, "Ad Display Failed");
}

// ---------------------------------------------------------------------------------------------
// Interstitial and rewarded

void AdMediationStandIn::Load(const char* format, const std::string& adUnitId) {
    if (adUnitId.empty()) {
        Debug::LogError("[AdMediation] Load of an ad unit without an id");
        return;
    }
    const std::string fmt = format;
    // Reported as a failed load rather than logged. It returns before NextLoad, so a scripted
    // outcome stays queued for a later load.
    if (!initialized_) {
        Later(0.0, [this, fmt, adUnitId] {
            EventsOf(fmt).adLoadFailed.Invoke(adUnitId, AdErrorInfo{AdErrorInfo::kUnspecified, "SDK not initialized"});
        });
        return;
    }
    Unit& unit = units_[adUnitId];
    unit.format = fmt;
    // An ignored load raises no event and uses up no scripted outcome. After a show, a new load is
    // accepted only once the ad has closed.
    if (unit.loading || unit.loaded || unit.showing) return;  // the SDK ignores a load it already has
    unit.loading = true;
    // The capture calls NextLoad now, so scripts are used in the order of the load calls, not in
    // the order the answers arrive.
    Later(settings().loadDelay, [this, adUnitId, outcome = NextLoad(adUnitId)] {
        Unit& u = units_[adUnitId];
        // Cleared before either event, so a handler for a failed load can retry at once.
        u.loading = false;
        if (!outcome.succeeds) {
            EventsOf(u.format).adLoadFailed.Invoke(adUnitId, outcome.error);
            return;
        }
        u.loaded = true;
        // A scripted revenue wins over the settings: Loads(0.02) pays 0.02 instead of the default
        // 0.0015. Placement stays empty until Show knows it.
        u.info = AdInfo{adUnitId, u.format, settings().networkName, "", outcome.revenue.value_or(settings().revenue),
                        settings().revenuePrecision};
        EventsOf(u.format).adLoaded.Invoke(adUnitId, u.info);
    });
}

bool AdMediationStandIn::IsReady(const std::string& adUnitId) const {
    const auto it = units_.find(adUnitId);
    return it != units_.end() && it->second.loaded && !it->second.showing;
}

bool AdMediationStandIn::IsShowing(const std::string& adUnitId) const {
    const auto it = units_.find(adUnitId);
    return it != units_.end() && it->second.showing;
}

void AdMediationStandIn::Show(const char* format, const std::string& adUnitId, std::string_view placement,
                              std::string_view customData) {
    const std::string fmt = format;
    // Recorded before the checks, so refused shows are listed as well.
    shows_.push_back(ShowRecord{fmt, adUnitId, std::string(placement), std::string(customData)});
    // Looks at interstitial and rewarded units together, since only one full-screen ad can be up.
    // Banners are kept elsewhere and do not block.
    const bool anotherShowing = std::any_of(units_.begin(), units_.end(), [](const auto& u) { return u.second.showing; });
    auto found = units_.find(adUnitId);
    if (found == units_.end() || !found->second.loaded || anotherShowing) {
        // An ad on screen takes precedence: showing an unloaded unit meanwhile gives
        // kAlreadyShowing, not kNotReady.
        const AdErrorInfo error = anotherShowing ? AdErrorInfo{AdErrorInfo::kAlreadyShowing, "Another ad is showing"}
                                                 : AdErrorInfo{AdErrorInfo::kNotReady, "Ad not ready"};
        const AdInfo info{adUnitId, fmt, "", std::string(placement), 0.0, ""};
        Later(0.0, [this, fmt, adUnitId, error, info] { EventsOf(fmt).adDisplayFailed.Invoke(adUnitId, error, info); });
        return;
    }
    Unit& unit = found->second;
    // The loaded ad is used up even if the show then fails, so another attempt needs a new load.
    unit.loaded = false;
    unit.info.placement = placement;
    // Asked only after the checks above, so a refused show leaves the script queue alone.
    const ShowOutcome outcome = NextShow(adUnitId);
    if (!outcome.succeeds) {
        Later(0.0, [this, adUnitId, error = outcome.error, info = unit.info] {
            EventsOf(info.adFormat).adDisplayFailed.Invoke(adUnitId, error, info);
        });
        return;
    }
    unit.showing = true;
    unit.closing = false;
    // ShowOutcome::Shows() grants a reward by default, so the format check keeps interstitials
    // from paying one out.
    unit.grantsReward = outcome.grantsReward && fmt == kRewardedFormat;
    // Numbers the shows of this unit so that an old timer cannot end a newer ad. If show 1 is
    // closed by hand and show 2 starts before the first timer fires, that timer carries 1, finds 2
    // and does nothing.
    const int showId = ++unit.showId;
    Later(0.0, [this, adUnitId, info = unit.info] {
        AdEvents& events = EventsOf(info.adFormat);
        events.adDisplayed.Invoke(adUnitId, info);
        events.adRevenuePaid.Invoke(adUnitId, info);
    });
    if (settings().adDuration > 0.0) Later(settings().adDuration, [this, adUnitId, showId] { Finish(adUnitId, showId); });
}

void AdMediationStandIn::Close(const std::string& adUnitId) {
    auto it = units_.find(adUnitId);
    if (it == units_.end() || !it->second.showing || it->second.closing) return;
    // The unit counts as showing until Finish runs, so this flag is what stops a second Close from
    // scheduling another.
    it->second.closing = true;
    Later(0.0, [this, adUnitId, showId = it->second.showId] { Finish(adUnitId, showId); });
}

// The ad on screen closes: rewarded ads grant their reward first.
void AdMediationStandIn::Finish(const std::string& adUnitId, int showId) {
    auto it = units_.find(adUnitId);
    // Both Close and the duration timer may end the same show; whichever comes second finds it no
    // longer showing and stops here.
    if (it == units_.end() || !it->second.showing || it->second.showId != showId) return;
    Unit& unit = it->second;
    // Cleared before the events, so a handler can already load this unit again or show another ad.
    unit.showing = false;
    unit.closing = false;
    AdEvents& events = EventsOf(unit.format);
    if (unit.grantsReward) {
        events.adReceivedReward.Invoke(adUnitId, AdReward{settings().rewardLabel, settings().rewardAmount}, unit.info);
    }
    events.adHidden.Invoke(adUnitId, unit.info);
}

// Tries a full-screen ad first, then a banner, which must be both loaded and shown. Clicks on
// anything else are dropped silently.
void AdMediationStandIn::Click(const std::string& adUnitId) {
    if (auto it = units_.find(adUnitId); it != units_.end() && it->second.showing) {
        Later(0.0, [this, adUnitId, info = it->second.info] { EventsOf(info.adFormat).adClicked.Invoke(adUnitId, info); });
        return;
    }
    if (auto it = banners_.find(adUnitId); it != banners_.end() && it->second.showing && it->second.loaded) {
        Later(0.0, [this, adUnitId] { banner.adClicked.Invoke(adUnitId, BannerInfo(adUnitId)); });
    }
}

// ---------------------------------------------------------------------------------------------
// Banner

AdInfo AdMediationStandIn::BannerInfo(const std::string& adUnitId) {
    const auto it = banners_.find(adUnitId);
    // A loaded banner reports the revenue fixed by its load; one still loading, or already
    // destroyed, reports the settings' value.
    const double revenue = it != banners_.end() && it->second.loaded ? it->second.revenue : settings().revenue;
    return AdInfo{adUnitId, kBannerFormat, settings().networkName, "", revenue, settings().revenuePrecision};
}

void AdMediationStandIn::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    if (adUnitId.empty()) {
        Debug::LogError("[AdMediation] CreateBanner without an ad unit id");
        return;
    }
    if (!initialized_) {
        Debug::LogError("[AdMediation] CreateBanner before the SDK is initialised: " + adUnitId);
        return;
    }
    // Creating a banner again replaces its state: hidden, not loaded and with the default
    // background, until the new load answers.
    banners_[adUnitId] = BannerState{position, Color(), false, false, 0.0};
    LoadBanner(adUnitId);
}

void AdMediationStandIn::LoadBanner(const std::string& adUnitId) {
    Later(settings().loadDelay, [this, adUnitId, outcome = NextLoad(adUnitId)] {
        auto it = banners_.find(adUnitId);
        if (it == banners_.end()) return;  // destroyed meanwhile
        if (!outcome.succeeds) {
            banner.adLoadFailed.Invoke(adUnitId, outcome.error);
            return;
        }
        // The flag and the revenue are set before BannerInfo is called, which would otherwise
        // report the settings' revenue.
        it->second.loaded = true;
        it->second.revenue = outcome.revenue.value_or(settings().revenue);
        const AdInfo info = BannerInfo(adUnitId);
        banner.adLoaded.Invoke(adUnitId, info);
        if (it->second.showing) banner.adRevenuePaid.Invoke(adUnitId, info);
    });
}

void AdMediationStandIn::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
    if (auto it = banners_.find(adUnitId); it != banners_.end()) it->second.background = color;
}

void AdMediationStandIn::ShowBanner(const std::string& adUnitId) {
    auto it = banners_.find(adUnitId);
    if (it == banners_.end()) {
        Debug::LogError("[AdMediation] ShowBanner of a banner that was not created: " + adUnitId);
        return;
    }
    // Repeated calls pay nothing more, but hiding a loaded banner and showing it again counts as a
    // new impression. A banner shown before it has loaded is paid for by LoadBanner instead.
    if (it->second.showing) return;
    it->second.showing = true;
    // A loaded banner coming into view is an impression.
    if (it->second.loaded) Later(0.0, [this, adUnitId] { banner.adRevenuePaid.Invoke(adUnitId, BannerInfo(adUnitId)); });
}

void AdMediationStandIn::HideBanner(const std::string& adUnitId) {
    // Hiding keeps the banner loaded, so it can come back without another load.
    if (auto it = banners_.find(adUnitId); it != banners_.end()) it->second.showing = false;
}

void AdMediationStandIn::DestroyBanner(const std::string& adUnitId) { banners_.erase(adUnitId); }

void AdMediationStandIn::ExpandBanner(const std::string& adUnitId) {
    // The banner only has to exist; being hidden or still loading does not stop the event.
    if (banners_.count(adUnitId) == 0) return;
    Later(0.0, [this, adUnitId] { banner.adExpanded.Invoke(adUnitId, BannerInfo(adUnitId)); });
}

void AdMediationStandIn::CollapseBanner(const std::string& adUnitId) {
    // No expanded state is kept, so this does not depend on an earlier ExpandBanner.
    if (banners_.count(adUnitId) == 0) return;
    Later(0.0, [this, adUnitId] { banner.adCollapsed.Invoke(adUnitId, BannerInfo(adUnitId)); });
}

const AdMediationStandIn::BannerState* AdMediationStandIn::bannerState(const std::string& adUnitId) const {
    const auto it = banners_.find(adUnitId);
    // Points into the map: it follows later changes to the banner and stays valid until
    // DestroyBanner or Reset, even when other banners are added.
    return it == banners_.end() ? nullptr : &it->second;
}

}  // namespace engine::sdk
