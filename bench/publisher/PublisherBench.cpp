/*
 * Measures three publisher paths: deciding whether to show an ad, building an encrypted revenue
 * request body, and asking the touch throttle. The ad benchmark replaces the remote configuration
 * with one filled from a settings file and runs the ads manager for a while before timing its two
 * rules. Storage is pointed at a temporary folder wherever a BenchFolder is created.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestWorld.h"
#include "engine/crypto/RsaKey.h"
#include "engine/sdk/AdMediationStandIn.h"
#include "engine/sdk/AndroidDevice.h"
#include "engine/sdk/RemoteConfig.h"
#include "engine/storage/DataFolder.h"
#include "game/publisher/APIRequestAdsRevenueBodyObject.h"
#include "game/publisher/APIRequestBodyObject.h"
#include "game/publisher/AdsManager.h"
#include "game/publisher/TambleDataManager.h"
#include "game/publisher/TouchManager.h"

namespace {

// The landed remote values, served as an activated configuration.
class LandedRemoteConfig : public engine::sdk::RemoteConfig {
public:
    LandedRemoteConfig() {
        const engine::Json json = engine::Resources::ReadJson("settings/remote_config");
        // Values are kept as text. Strings are taken as they are, because dump would wrap them in
        // quotes; other types are dumped, so true becomes the text true.
        for (const auto& [key, value] : json.items()) values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    // Nothing needs fetching or activating, since the constructor has already filled the values.
    engine::sdk::Task<> FetchAsync(engine::TimeSpan) override { return {}; }
    engine::sdk::Task<bool> ActivateAsync() override { return {}; }
    // A known key is marked as a remote value; an unknown one gives a default ConfigValue, so
    // callers can tell the two apart.
    [[nodiscard]] engine::sdk::ConfigValue GetValue(std::string_view key) const override {
        const auto it = values.find(std::string(key));
        return it == values.end() ? engine::sdk::ConfigValue() : engine::sdk::ConfigValue(it->second, engine::sdk::ValueSource::RemoteValue);
    }
    [[nodiscard]] engine::sdk::ConfigInfo Info() const override { return {}; }
    std::map<std::string, std::string> values;
};

// Owns the data folder for one benchmark run. The process id in the name keeps runs at the same
// time apart, and the destructor clears the global path before deleting the folder it pointed to.
struct BenchFolder {
    BenchFolder() : path(std::filesystem::temp_directory_path() / ("publisher-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path);
        engine::DataFolder::SetPath(path);
    }
    ~BenchFolder() {
        engine::DataFolder::SetPath({});
        std::filesystem::remove_all(path);
    }
    std::filesystem::path path;
};

// One interstitial occasion's decision while another game is on fire: the alert rule, then the
// interstitial rule, with the landed remote values.
void BM_InterstitialPolicyDecision(benchmark::State& state) {
    // Declared before the world so that it is destroyed after it: the folder outlasts the objects
    // that may use it.
    BenchFolder folder;
    engine::TestWorld world;
    LandedRemoteConfig remote;
    engine::sdk::RemoteConfig::Install(&remote);
    engine::sdk::AdMediationStandIn::Instance().settings().loadDelay = 0.0;
    engine::sdk::AndroidDevice::Get().state().gameOnFire = "com.pindwell.skyhop";
    auto* ads = world.Create("AdsManager")->AddComponent<Ostrel::AdsManager>();
    ads->Initialize("inter", "banner", "rewarded", Ostrel::InterstitialLogicType::OnLevelStart);
    // Ten frames of 0.1 s give the manager one simulated second to finish its start-up before the
    // rules are timed.
    world.Frames(10, 0.1f);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ads->IsNeedToShowOnFireAlert());
        benchmark::DoNotOptimize(ads->CanShowInterstitialAds());
    }
    // The installed pointer refers to a local object, so it is cleared before that object goes out
    // of scope.
    engine::sdk::RemoteConfig::Install(nullptr);
}
BENCHMARK(BM_InterstitialPolicyDecision)->Unit(benchmark::kMicrosecond);

// One revenue post's body: the payload as JSON, encrypted by the plug-in to an 8192-bit key (one
// OAEP block), Base64, and the envelope around it.
void BM_EncryptedRevenueBody(benchmark::State& state) {
    // Static because the library may call this function several times while choosing an iteration
    // count, and generating a key this large is slow.
    static const std::string pem = engine::RsaKey::Generate(8192).key->PublicPem();
    BenchFolder folder;
    engine::TestWorld world;
    for (auto _ : state) {
        Ostrel::APIRequestAdsRevenueBodyObject payload{std::string("user-0001"), std::string("REF1"), std::string("US"),
                                                       std::string("USD"),       0.0015,                std::string("a71c04e9d2b35f68"),
                                                       false};
        // An 8192-bit key gives a 1024-byte block whatever the payload's length, which is 1368
        // characters in Base64. The JSON must fit in that block less the OAEP padding.
        const auto encrypted = Ostrel::TambleDataManager::GetEncryptedData(engine::ToJsonText(payload), pem);
        Ostrel::APIRequestBodyObject envelope{std::string("user-0001"), encrypted};
        benchmark::DoNotOptimize(engine::ToJsonText(envelope));
    }
}
BENCHMARK(BM_EncryptedRevenueBody)->Unit(benchmark::kMicrosecond);

// The shared touch throttle asked once per touch.
void BM_TouchThrottle(benchmark::State& state) {
    engine::TestWorld world;
    world.Create("TouchManager")->AddComponent<Ostrel::TouchManager>();
    // No world frame runs between the calls, so only the check itself is timed.
    for (auto _ : state) benchmark::DoNotOptimize(Ostrel::TouchManager::isTouchAllowed());
}
BENCHMARK(BM_TouchThrottle)->Unit(benchmark::kNanosecond);

}  // namespace
