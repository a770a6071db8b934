/*
 * Puts the process-wide state that the publisher code reads, such as the data folder, secrets,
 * remote config, clock, parent app and ad network, into a known condition for each test, and
 * detaches the test's own parts afterwards. A test derives from PublisherFixture, changes the
 * remote values or device state it cares about, and then adds managers with Singleton or StartAds.
 * Managers should come after the changes they read at start.
 */
#pragma once
// A fresh world with the publisher's singletons, scripted remote values, a scripted parent app and
// an ad network whose ads load at once and close only when the test says so.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestWorld.h"
#include "engine/net/Network.h"
#include "engine/sdk/AdMediationStandIn.h"
#include "engine/sdk/AndroidDevice.h"
#include "engine/sdk/RemoteConfig.h"
#include "engine/sdk/Secrets.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/publisher/AdsManager.h"
#include "game/publisher/AnalyticsManager.h"
#include "game/publisher/ConfigurationManager.h"
#include "game/publisher/TambleDataManager.h"
#include "game/publisher/TouchManager.h"
#include "support/TestFolder.h"

namespace publisher_test {

// Remote values as the test sets them; every read sees the latest.
class ScriptedRemoteConfig : public engine::sdk::RemoteConfig {
public:
    // std::less<> lets find take the string_view key directly, without building a string for each
    // lookup.
    std::map<std::string, std::string, std::less<>> values;

    // Fetch and activate return tasks that are already completed, so a caller never has to wait
    // for remote values.
    engine::sdk::Task<> FetchAsync(engine::TimeSpan) override {
        engine::sdk::Task<> t;
        t.SetResult();
        return t;
    }
    engine::sdk::Task<bool> ActivateAsync() override {
        engine::sdk::Task<bool> t;
        t.SetResult(true);
        return t;
    }
    [[nodiscard]] engine::sdk::ConfigValue GetValue(std::string_view key) const override {
        const auto it = values.find(key);
        // An absent key gives a default ConfigValue, while a key set to "" still comes back as a
        // RemoteValue. Tests of fallbacks depend on that difference.
        if (it == values.end()) return {};
        return {it->second, engine::sdk::ValueSource::RemoteValue};
    }
    [[nodiscard]] engine::sdk::ConfigInfo Info() const override { return {}; }
};

inline constexpr const char* kThisGame = "com.vornay.arena";
inline constexpr const char* kInterstitialUnit = "inter-unit";
inline constexpr const char* kBannerUnit = "banner-unit";
inline constexpr const char* kRewardedUnit = "rewarded-unit";

class PublisherFixture : public ::testing::Test {
protected:
    PublisherFixture() {
        // The path comes first because the reloads below read from the data folder; in the other
        // order they would pick up the previous folder's contents.
        engine::DataFolder::SetPath(folder.Path());
        engine::PlayerPrefs::Reload();
        engine::sdk::Secrets::Reload();
        // The config keeps a pointer to a member of this fixture, so the destructor has to take it
        // out again.
        engine::sdk::RemoteConfig::Install(&remote);
        engine::Clock::SetUtcNowTicks(engine::Clock::kUnixEpochTicks + kStartUnix * engine::Clock::kTicksPerSecond);

        engine::sdk::AndroidBridgeSettings& parent = device().state();
        // The device's state outlives a single test, so it is replaced as a whole before the
        // fields are filled in.
        parent = engine::sdk::AndroidBridgeSettings{};
        // com.pindwell.c is in the games list below but not installed, which gives tests one game
        // to launch and one to open in the store.
        parent.installedPackages = {"com.pindwell.tamble", "com.pindwell.b"};
        parent.userId = "user-0001";
        parent.refCode = "REF1";
        parent.games = {{kThisGame, 0}, {"com.pindwell.b", 0}, {"com.pindwell.c", 0}};

        auto& s = sdk().settings();
        s.initializeDelay = 0.0;
        s.loadDelay = 0.0;
        s.adDuration = 0.0;
        s.revenue = 0.5;
    }
    // The body runs while the members are still alive, so the remote config is detached before it
    // is destroyed. Secrets are reloaded last, after the path is cleared, so that those written by
    // this test do not reach the next.
    ~PublisherFixture() override {
        engine::sdk::RemoteConfig::Install(nullptr);
        engine::DataFolder::SetPath({});
        engine::sdk::Secrets::Reload();
    }

    static engine::sdk::AndroidDevice& device() { return engine::sdk::AndroidDevice::Get(); }
    static engine::sdk::AdMediationStandIn& sdk() { return engine::sdk::AdMediationStandIn::Instance(); }

    void SetAdSetup(const std::string& json) { remote.values["ad_setup"] = json; }

    // What the analytics SDK wrote: one JSON line per event.
    std::string AnalyticsLog() const {
        // Opened anew at each call, so it sees the events written so far. If no file exists yet
        // the result is an empty string.
        std::ifstream file(folder / "analytics.jsonl");
        return std::string((std::istreambuf_iterator<char>(file)), {});
    }

    template <class T>
    T* Singleton(const char* name) {
        // Makes a new object at each call, so call it once per manager type in a test.
        engine::GameObject* go = world.Create(name);
        return go->AddComponent<T>();
    }

    // The bridge and the ads manager, initialised; the SDK is up after one frame.
    Ostrel::AdsManager* StartAds(Ostrel::InterstitialLogicType logic = Ostrel::InterstitialLogicType::OnLevelStart) {
        bridge = Singleton<Ostrel::TambleDataManager>("TambleDataManager");
        ads = Singleton<Ostrel::AdsManager>("AdsManager");
        // The three unit ids have the same type, so the compiler cannot catch a swap:
        // interstitial, banner, rewarded.
        ads->Initialize(kInterstitialUnit, kBannerUnit, kRewardedUnit, logic);
        // With both SDK delays at zero, these 0.3 s are enough for start-up and the first loads.
        world.Frames(3, 0.1f);
        return ads;
    }

    static constexpr std::int64_t kStartUnix = 1'700'000'000;

    // Members are destroyed from the last to the first: the folder outlives the world, but remote
    // goes before it, which is another reason to uninstall it in the destructor.
    test_support::TestFolder folder;
    engine::TestWorld world;
    ScriptedRemoteConfig remote;
    Ostrel::TambleDataManager* bridge = nullptr;
    Ostrel::AdsManager* ads = nullptr;
};

}  // namespace publisher_test
