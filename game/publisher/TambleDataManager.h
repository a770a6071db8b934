#pragma once
// The publisher's link to the parent app on the device (through the publisher's Android plug-in)
// and to its web service (encrypted JSON posts). Plug-in queries are static: they work before the
// bridge's object exists (the ads manager starts first). Posts run as routines on the instance;
// without one, or without the service's secrets, a post sends nothing and answers none.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/sdk/AdInfo.h"
#include "engine/sdk/AnalyticsParameter.h"
#include "engine/sdk/AndroidJavaObject.h"
#include "game/publisher/TambleGameConfiguration.h"

namespace Ostrel {

class TambleDataManager : public engine::Behaviour {
public:
    using StringCallback = std::function<void(std::optional<std::string>)>;

    static constexpr const char* ContentProviderHelperClass = "com.pindwell.androidplugin.ContentProviderHelper";
    static constexpr const char* HallOfFamePath = "/hallOfFame";
    static constexpr const char* PreAdsPath = "/pre_ads";
    static constexpr const char* TokenHeader = "x-api-token";
    // A post gives up after these (seconds); it then answers none.
    static constexpr double PostConnectTimeout = 5.0;
    static constexpr double PostTimeout = 10.0;
    // Replies larger than this are refused.
    static constexpr std::size_t MaxReplyBytes = std::size_t{1} << 20;

    // The live one; it stores itself here when created.
    static inline engine::Ref<TambleDataManager> instance;

    bool isGamePaused = true;

    void Awake() override;
    void OnApplicationPause(bool paused) override;

    // The parent app, through the plug-in. Any failure gives the failure value; "" becomes none.
    [[nodiscard]] static std::optional<std::string> GetUserID();
    [[nodiscard]] static std::optional<std::string> GetRefCode();
    [[nodiscard]] static std::optional<std::string> GetCurrentGameOnFire();
    static std::optional<std::string> SetNextGameOnFire(const std::string& bundle, double endUnixSeconds);
    static bool SetInterstitialDate(const std::string& bundle, double nowUnixSeconds, double cycleSeconds);
    static void SetLastPlayDate(const std::string& bundle, double nowUnixSeconds);
    [[nodiscard]] static std::optional<std::string> GetAllGames();
    [[nodiscard]] static bool IsVPNEnabled();
    [[nodiscard]] static std::optional<std::string> GetEncryptedData(const std::string& text, const std::string& keyPem);
    [[nodiscard]] static std::optional<std::string> GetDecryptedData(const std::string& text, const std::string& keyPem);

    // Android handles (a new one on every call; empty when the device has none).
    [[nodiscard]] static engine::sdk::AndroidJavaObject GetCurrentActivity();
    [[nodiscard]] static engine::sdk::AndroidJavaObject GetContentResolver();
    [[nodiscard]] static engine::sdk::AndroidJavaObject GetPackageManager();
    // The current activity's object of that getter ("getPackageManager", ...), or none.
    [[nodiscard]] static engine::sdk::AndroidJavaObject GetActivityObject(const char* getter);
    [[nodiscard]] static std::optional<engine::sdk::AndroidJavaObject> GetContentProviderHelper();
    [[nodiscard]] static engine::sdk::AndroidJavaObject GetLaunchIntent(const std::string& packageName,
                                                                        const engine::sdk::AndroidJavaObject& packageManager);
    [[nodiscard]] static bool CanOpenURL(const std::string& packageName);
    static void LaunchApp(const std::string& packageName, const std::optional<std::string>& extraKey = std::nullopt,
                          const std::optional<std::string>& extraValue = std::nullopt);

    // The web service.
    static void UpdateCounter(const std::string& action, StringCallback callback);
    static void UpdateCounterWithAdInfo(const std::string& action, const std::string& adUnitIdentifier,
                                        const std::string& customData, StringCallback callback);
    static void SendAdsRevenue(const engine::sdk::AdInfo& adInfo);
    engine::Routine PostRequest(std::string url, std::string json, StringCallback callback);

    // Random upper-case hexadecimal text of `length` (0 to 32) characters.
    [[nodiscard]] static std::string GenerateRandomStringUsingMD5(int length);

    // The game on fire as "apps" describes it; none when there is none or "apps" lacks it.
    [[nodiscard]] static std::optional<TambleGameConfiguration> GetNextGameToPlay();
    // Up to three other games of the publisher, least recently played first.
    [[nodiscard]] static std::vector<TambleGameConfiguration> GetOtherGamesToPlay();

    // Logs an event to the analytics SDK with "user_id" and "is_vpn" added.
    static void SendEvent(const std::string& eventName,
                          const std::vector<engine::sdk::AnalyticsParameter>* parameters = nullptr);

    // This game's bundle identifier.
    [[nodiscard]] static std::string ThisGame();
    // "***" and the last four characters: how ids appear in the log.
    [[nodiscard]] static std::string Masked(const std::string& id);
};

}  // namespace Ostrel
