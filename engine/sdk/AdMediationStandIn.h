#pragma once
// Ad mediation without a network. Loads answer after the settings' delay, shows display, pay,
// (for rewarded ads) grant the reward and close by themselves after the settings' duration, or
// when Close is called with a duration of 0. Single outcomes are scripted per ad unit; what the
// game asked to show is recorded. Loads and banners need an initialised SDK.

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/AdMediation.h"
#include "engine/sdk/AdMediationSettings.h"

namespace engine::sdk {

class AdMediationStandIn : public AdMediation {
public:
    static constexpr const char* kSettingsPath = "settings/ad_mediation";
    static constexpr const char* kBannerFormat = "BANNER";
    static constexpr const char* kInterstitialFormat = "INTER";
    static constexpr const char* kRewardedFormat = "REWARDED";

    struct LoadOutcome {
        bool succeeds = true;
        AdErrorInfo error;
        std::optional<double> revenue;  // what the loaded ad pays when shown; none: the settings' revenue

        static LoadOutcome Loads(std::optional<double> revenue = std::nullopt) { return {true, {}, revenue}; }
        static LoadOutcome Fails(int code, std::string message) { return {false, {code, std::move(message)}, std::nullopt}; }
    };
    struct ShowOutcome {
        bool succeeds = true;
        AdErrorInfo error;
        bool grantsReward = true;

        static ShowOutcome Shows(bool grantsReward = true) { return {true, {}, grantsReward}; }
        static ShowOutcome Fails(int code, std::string message) { return {false, {code, std::move(message)}, false}; }
    };
    struct ShowRecord {
        std::string adFormat;
        std::string adUnitId;
        std::string placement;
        std::string customData;
    };
    struct BannerState {
        BannerPosition position = BannerPosition::BottomCenter;
        Color background;
        bool loaded = false;
        bool showing = false;
        double revenue = 0.0;  // what the loaded banner pays per impression
    };

    static AdMediationStandIn& Instance();

    void SetUserId(std::string userId) override { userId_ = std::move(userId); }
    void InitializeSdk() override;
    [[nodiscard]] bool IsInitialized() const override { return initialized_; }
    [[nodiscard]] SdkConfiguration GetSdkConfiguration() const override;

    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, Color color) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void DestroyBanner(const std::string& adUnitId) override;

    void LoadInterstitial(const std::string& adUnitId) override { Load(kInterstitialFormat, adUnitId); }
    [[nodiscard]] bool IsInterstitialReady(const std::string& adUnitId) const override { return IsReady(adUnitId); }
    void ShowInterstitial(const std::string& adUnitId, std::string_view placement = {},
                          std::string_view customData = {}) override {
        Show(kInterstitialFormat, adUnitId, placement, customData);
    }

    void LoadRewardedAd(const std::string& adUnitId) override { Load(kRewardedFormat, adUnitId); }
    [[nodiscard]] bool IsRewardedAdReady(const std::string& adUnitId) const override { return IsReady(adUnitId); }
    void ShowRewardedAd(const std::string& adUnitId, std::string_view placement = {},
                        std::string_view customData = {}) override {
        Show(kRewardedFormat, adUnitId, placement, customData);
    }

    // Scripting: the next load / show of that unit ends like this (in order, then the defaults).
    void ScriptLoad(const std::string& adUnitId, LoadOutcome outcome) { loadScripts_[adUnitId].push_back(std::move(outcome)); }
    void ScriptShow(const std::string& adUnitId, ShowOutcome outcome) { showScripts_[adUnitId].push_back(std::move(outcome)); }
    // The defaults (from the settings file).
    [[nodiscard]] AdMediationSettings& settings();

    // What the player does with an ad on screen.
    void Click(const std::string& adUnitId);
    void Close(const std::string& adUnitId);
    void ExpandBanner(const std::string& adUnitId);
    void CollapseBanner(const std::string& adUnitId);

    [[nodiscard]] const std::string& userId() const { return userId_; }
    [[nodiscard]] const std::vector<ShowRecord>& shows() const { return shows_; }
    [[nodiscard]] bool IsShowing(const std::string& adUnitId) const;
    // Null when no banner of that unit exists.
    [[nodiscard]] const BannerState* bannerState(const std::string& adUnitId) const;

    // Not initialised, nothing loaded, no listeners, settings read again (the world was reset).
    void Reset();

private:
    struct Unit {
        std::string format;
        bool loading = false;
        bool loaded = false;
        bool showing = false;
        bool closing = false;
        bool grantsReward = false;
        int showId = 0;
        AdInfo info;
    };

    AdMediationStandIn();
    void Load(const char* format, const std::string& adUnitId);
    void Show(const char* format, const std::string& adUnitId, std::string_view placement, std::string_view customData);
    [[nodiscard]] bool IsReady(const std::string& adUnitId) const;
    void Finish(const std::string& adUnitId, int showId);
    void LoadBanner(const std::string& adUnitId);
    LoadOutcome NextLoad(const std::string& adUnitId);
    ShowOutcome NextShow(const std::string& adUnitId);
    AdEvents& EventsOf(const std::string& format);
    [[nodiscard]] AdInfo BannerInfo(const std::string& adUnitId);

    AdMediationSettings settings_;
    bool settingsLoaded_ = false;
    std::string userId_;
    bool initializing_ = false;
    bool initialized_ = false;
    std::map<std::string, Unit> units_;
    std::map<std::string, BannerState> banners_;
    std::map<std::string, std::deque<LoadOutcome>> loadScripts_;
    std::map<std::string, std::deque<ShowOutcome>> showScripts_;
    std::vector<ShowRecord> shows_;
};

}  // namespace engine::sdk
