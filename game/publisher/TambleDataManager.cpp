/*
 * Queries the parent app through a Java helper class and reports counters and ad revenue to the
 * web service. Plug-in calls catch the bridge's exceptions, so callers see none, false or an empty
 * handle instead. A post reads the ids, builds a payload, has Envelope encrypt it and starts
 * PostRequest as a routine on `instance`, which Awake must have set by then; the reply is
 * decrypted before the callback gets it. The lists of games join the parent app's answers with
 * ConfigurationManager's descriptions by bundle.
 */
#include "game/publisher/TambleDataManager.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include "engine/assets/Fields.h"
#include "engine/assets/Registration.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/Enum.h"
#include "engine/crypto/Md5.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/Network.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/AndroidDevice.h"
#include "engine/sdk/AndroidJavaClass.h"
#include "engine/sdk/Secrets.h"
#include "game/publisher/APIRequestAdsInfoBodyObject.h"
#include "game/publisher/APIRequestAdsRevenueBodyObject.h"
#include "game/publisher/APIRequestBodyObject.h"
#include "game/publisher/APIRequestUpdateCounterBodyObject.h"
#include "game/publisher/ConfigurationManager.h"

namespace Ostrel {

ENGINE_COMPONENT(Ostrel::TambleDataManager);

using engine::Debug;
using engine::sdk::AndroidJavaClass;
using engine::sdk::AndroidJavaObject;
using engine::sdk::Secrets;

namespace {

// CallPluginText and SetNextGameOnFire use "" as their failure value, so after this step a failed
// call and an empty answer look the same to callers.
std::optional<std::string> NoneIfEmpty(std::string text) {
    if (text.empty()) return std::nullopt;
    return text;
}

// One plug-in call; any failure of the bridge or the parent app gives `failure`.
template <class R, class... A>
R CallPlugin(R failure, std::string_view method, const A&... args) {
    // The class lookup sits inside the try as well, so a device without the plug-in gives
    // `failure` just as a throwing method does.
    try {
        const AndroidJavaClass plugin(TambleDataManager::ContentProviderHelperClass);
        return plugin.CallStatic<R>(method, args...);
    } catch (const std::exception& error) {
        Debug::LogWarning("--> " + std::string(method) + " failed: " + error.what());
        return failure;
    }
}

std::optional<std::string> CallPluginText(std::string_view method, const AndroidJavaObject& resolver) {
    if (!resolver) return std::nullopt;
    return NoneIfEmpty(CallPlugin<std::string>({}, method, resolver));
}

// An absent game on fire compares unequal to this game's bundle, so the answer is then false.
bool OnFire() { return TambleDataManager::GetCurrentGameOnFire() == TambleDataManager::ThisGame(); }

// The payload encrypted and wrapped for the service; none when the service is off or the
// encryption failed (nothing is sent then).
std::optional<std::string> Envelope(const std::optional<std::string>& user, const std::string& payload) {
    if (!Secrets::WebServiceEnabled()) return std::nullopt;
    const auto key = Secrets::Get(Secrets::kClientPublicKey);
    if (!key) return std::nullopt;
    auto encrypted = TambleDataManager::GetEncryptedData(payload, *key);
    // Emptiness is tested as well as absence, because GetEncryptedData passes on whatever text the
    // plug-in returns, even "".
    if (!encrypted || encrypted->empty()) {
        Debug::LogError("--> Error: the payload could not be encrypted; nothing is sent");
        return std::nullopt;
    }
    APIRequestBodyObject body{user, std::move(encrypted)};
    return engine::ToJsonText(body);
}

// Logs the reachability and tells whether there is a network.
bool ReportReachability() {
    const engine::NetworkReachability reachability = engine::Network::internetReachability();
    Debug::Log("--> Internet reachability: " + engine::EnumToString(reachability));
    return reachability != engine::NetworkReachability::NotReachable;
}

void Answer(const TambleDataManager::StringCallback& callback, std::optional<std::string> reply) {
    if (callback) callback(std::move(reply));
}

// Starts the post on the live bridge; without one nothing is sent and the caller hears none.
void StartPost(const std::string& url, std::string json, TambleDataManager::StringCallback callback) {
    TambleDataManager* bridge = TambleDataManager::instance.Get();
    if (!bridge) {
        Debug::LogWarning("--> No parent-app bridge to post with; nothing is sent");
        Answer(callback, std::nullopt);
        return;
    }
    bridge->StartCoroutine(bridge->PostRequest(url, std::move(json), std::move(callback)));
}

std::string LengthText(std::size_t size) { return "(" + std::to_string(size) + " characters)"; }

}  // namespace

void TambleDataManager::Awake() {
    // The first bridge to wake claims `instance`. A later one destroys its whole game object and
    // returns before DontDestroyOnLoad, so loading the scene again does not leave a second bridge.
    if (!instance) {
        instance = this;
    } else if (instance.Get() != this) {
        Destroy(gameObject());
        return;
    }
    DontDestroyOnLoad(gameObject());
    // Says once, at start-up, when the web service is off for want of its secrets.
    (void)Secrets::WebServiceEnabled();
}

std::string TambleDataManager::ThisGame() { return engine::Application::identifier(); }

std::string TambleDataManager::Masked(const std::string& id) {
    // An empty id stays empty, so the log shows a missing id as a blank. "AB12CD34" becomes
    // "***CD34".
    if (id.empty()) return {};
    return "***" + (id.size() > 4 ? id.substr(id.size() - 4) : id);
}

// ----- Android handles -----

AndroidJavaObject TambleDataManager::GetCurrentActivity() {
    try {
        return AndroidJavaClass(engine::sdk::AndroidDevice::kPlayerClass).GetStatic<AndroidJavaObject>("currentActivity");
    } catch (const std::exception& error) {
        Debug::LogWarning(std::string("--> GetCurrentActivity failed: ") + error.what());
        return {};
    }
}

// One of the current activity's service objects; none without an activity or when the call fails.
AndroidJavaObject TambleDataManager::GetActivityObject(const char* getter) {
    const AndroidJavaObject activity = GetCurrentActivity();
    if (!activity) return {};
    try {
        return activity.Call<AndroidJavaObject>(getter);
    } catch (const std::exception&) {
        return {};
    }
}

AndroidJavaObject TambleDataManager::GetContentResolver() { return GetActivityObject("getContentResolver"); }

AndroidJavaObject TambleDataManager::GetPackageManager() { return GetActivityObject("getPackageManager"); }

std::optional<AndroidJavaObject> TambleDataManager::GetContentProviderHelper() {
    try {
        return AndroidJavaClass(ContentProviderHelperClass);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

AndroidJavaObject TambleDataManager::GetLaunchIntent(const std::string& packageName, const AndroidJavaObject& packageManager) {
    if (!packageManager) return {};
    try {
        // Android answers null for a package that is not installed or has nothing to launch, so an
        // empty intent means the app cannot be opened.
        return packageManager.Call<AndroidJavaObject>("getLaunchIntentForPackage", packageName);
    } catch (const std::exception&) {
        return {};
    }
}

bool TambleDataManager::CanOpenURL(const std::string& packageName) {
    // The argument is a package name, not a web address. The intent found here is dropped and
    // LaunchApp asks for its own, so an app removed in between is simply not started.
    return static_cast<bool>(GetLaunchIntent(packageName, GetPackageManager()));
}

void TambleDataManager::LaunchApp(const std::string& packageName, const std::optional<std::string>& extraKey,
                                  const std::optional<std::string>& extraValue) {
    const AndroidJavaObject intent = GetLaunchIntent(packageName, GetPackageManager());
    if (!intent) return;
    try {
        if (extraKey && extraValue) intent.Call<AndroidJavaObject>("putExtra", *extraKey, *extraValue);
        GetCurrentActivity().Call("startActivity", intent);
    } catch (const std::exception& error) {
        Debug::LogWarning(std::string("--> LaunchApp failed: ") + error.what());
    }
}

// ----- The parent app -----

std::optional<std::string> TambleDataManager::GetUserID() { return CallPluginText("getUserId", GetContentResolver()); }

std::optional<std::string> TambleDataManager::GetRefCode() { return CallPluginText("getRefCode", GetContentResolver()); }

std::optional<std::string> TambleDataManager::GetCurrentGameOnFire() {
    return CallPluginText("getCurrentGameOnFire", GetContentResolver());
}

std::optional<std::string> TambleDataManager::GetAllGames() { return CallPluginText("getAllGames", GetContentResolver()); }

std::optional<std::string> TambleDataManager::SetNextGameOnFire(const std::string& bundle, double endUnixSeconds) {
    const AndroidJavaObject resolver = GetContentResolver();
    if (!resolver) return std::nullopt;
    // The arguments must match the Java method's signature: bundle, time as a double, resolver
    // last.
    return NoneIfEmpty(CallPlugin<std::string>({}, "setNextGameOnFire", bundle, endUnixSeconds, resolver));
}

bool TambleDataManager::SetInterstitialDate(const std::string& bundle, double nowUnixSeconds, double cycleSeconds) {
    const AndroidJavaObject resolver = GetContentResolver();
    if (!resolver) return false;
    // False covers both a plug-in answer of false and a call that failed; the return value does
    // not tell them apart.
    return CallPlugin<bool>(false, "setInterstitialDate", bundle, nowUnixSeconds, cycleSeconds, resolver);
}

void TambleDataManager::SetLastPlayDate(const std::string& bundle, double nowUnixSeconds) {
    const AndroidJavaObject resolver = GetContentResolver();
    if (!resolver) return;
    // This Java method returns nothing, so it does not fit CallPlugin, which hands back a value;
    // the try block here does the same job.
    try {
        AndroidJavaClass(ContentProviderHelperClass).CallStatic("setLastPlayDate", bundle, nowUnixSeconds, resolver);
    } catch (const std::exception& error) {
        Debug::LogWarning(std::string("--> setLastPlayDate failed: ") + error.what());
    }
}

bool TambleDataManager::IsVPNEnabled() {
    const AndroidJavaObject activity = GetCurrentActivity();
    // This query takes the activity, not the resolver. False also stands for a state that could
    // not be found out, and SendEvent then reports "False" too.
    if (!activity) return false;
    return CallPlugin<bool>(false, "isVPNEnabled", activity);
}

std::optional<std::string> TambleDataManager::GetEncryptedData(const std::string& text, const std::string& keyPem) {
    try {
        return AndroidJavaClass(ContentProviderHelperClass).CallStatic<std::string>("encrypt", text, keyPem);
    } catch (const std::exception& error) {
        Debug::LogWarning(std::string("--> encrypt failed: ") + error.what());
        return std::nullopt;
    }
}

std::optional<std::string> TambleDataManager::GetDecryptedData(const std::string& text, const std::string& keyPem) {
    try {
        return AndroidJavaClass(ContentProviderHelperClass).CallStatic<std::string>("decrypt", text, keyPem);
    } catch (const std::exception& error) {
        Debug::LogWarning(std::string("--> decrypt failed: ") + error.what());
        return std::nullopt;
    }
}

// ----- The web service -----

void TambleDataManager::UpdateCounter(const std::string& action, StringCallback callback) {
    // The early exits answer none before this method returns, so callers must have their own state
    // ready beforehand. The callback is moved only in the last statement, which keeps it usable
    // for those exits.
    Debug::Log("--> UpdateCounter");
    const auto userId = GetUserID();
    const auto refCode = GetRefCode();
    // Either id is enough to go on: with only a RefCode, the envelope has no user id but the
    // payload still carries the code.
    if (!userId && !refCode) {
        Answer(callback, std::nullopt);
        return;
    }
    Debug::Log("--> UserID: " + Masked(userId.value_or("")) + "; RefCode: " + Masked(refCode.value_or("")));
    if (!ReportReachability()) {
        Answer(callback, std::nullopt);
        return;
    }
    APIRequestUpdateCounterBodyObject payload{refCode, action, OnFire()};
    auto envelope = Envelope(userId, engine::ToJsonText(payload));
    const auto base = Secrets::Get(Secrets::kServiceUrl);
    if (!envelope || !base) {
        Answer(callback, std::nullopt);
        return;
    }
    StartPost(*base + HallOfFamePath, std::move(*envelope), std::move(callback));
}

void TambleDataManager::UpdateCounterWithAdInfo(const std::string& action, const std::string& adUnitIdentifier,
                                                const std::string& customData, StringCallback callback) {
    Debug::Log("--> SendAdInfo");
    const auto userId = GetUserID();
    const auto refCode = GetRefCode();
    if (!userId && !refCode) {
        Answer(callback, std::nullopt);
        return;
    }
    Debug::Log("--> UserID: " + Masked(userId.value_or("")) + "; RefCode: " + Masked(refCode.value_or("")));
    if (!ReportReachability()) {
        Answer(callback, std::nullopt);
        return;
    }
    APIRequestAdsInfoBodyObject payload{userId, adUnitIdentifier, customData, action, OnFire()};
    auto envelope = Envelope(userId, engine::ToJsonText(payload));
    // This secret holds the complete address, whereas UpdateCounter and SendAdsRevenue add a path
    // to the service's base address.
    const auto address = Secrets::Get(Secrets::kAdInfoUrl);
    if (!envelope || !address) {
        Answer(callback, std::nullopt);
        return;
    }
    StartPost(*address, std::move(*envelope), std::move(callback));
}

void TambleDataManager::SendAdsRevenue(const engine::sdk::AdInfo& adInfo) {
    // A one-way report: with no callback, the caller learns nothing of the outcome. Reachability
    // is not checked first, so a missing network shows up as a failed request in PostRequest.
    Debug::Log("--> SendAdsRevenue");
    const auto userId = GetUserID();
    const auto refCode = GetRefCode();
    if (!userId && !refCode) return;
    APIRequestAdsRevenueBodyObject payload{userId,
                                           refCode,
                                           engine::sdk::AdMediation::Get().GetSdkConfiguration().countryCode,
                                           std::string("USD"),
                                           adInfo.revenue,
                                           adInfo.adUnitIdentifier,
                                           OnFire()};
    auto envelope = Envelope(userId, engine::ToJsonText(payload));
    const auto base = Secrets::Get(Secrets::kServiceUrl);
    if (!envelope || !base) return;
    StartPost(*base + PreAdsPath, std::move(*envelope), nullptr);
}

// The address, JSON and callback are taken by value because the routine outlives the call that
// starts it; references could dangle after the co_await.
engine::Routine TambleDataManager::PostRequest(std::string url, std::string json, StringCallback callback) {
    const auto token = Secrets::Get(Secrets::kServiceToken);
    if (!token) {
        Answer(callback, std::nullopt);
        co_return;
    }
    auto request = engine::HttpRequest::Post(url, json);
    request->SetRequestHeader("Content-Type", "application/json");
    request->SetRequestHeader(TokenHeader, *token);
    // The time limits turn a silent server into a failed result, so the callback still gets its
    // answer and RewardedVideoManager can unlock its page.
    request->SetConnectTimeout(PostConnectTimeout);
    request->SetTimeout(PostTimeout);
    request->SetMaxResponseBytes(MaxReplyBytes);
    co_await request->SendWebRequest();

    if (request->result() != engine::HttpResult::Success) {
        Debug::Log("--> Error: " + LengthText(request->data().size()));
        Debug::LogError("Error: " + request->error());
        Answer(callback, std::nullopt);
        co_return;
    }
    const std::string reply = request->text();
    APIRequestBodyObject body;
    const bool parsed = engine::FromJsonText(reply, body);
    // A reply counts as encrypted only if it parses as the envelope and its `data` is not empty.
    // Plain text such as OK does not parse and reaches the callback unchanged.
    if (!parsed || !body.data || body.data->empty()) {
        // Nothing to decrypt: the reply goes on as it came.
        Debug::Log("--> Response without data " + LengthText(reply.size()));
        Answer(callback, reply);
        co_return;
    }
    const auto serverKey = Secrets::Get(Secrets::kServerPublicKey);
    // Without the server key, or when decryption fails, the callback gets none although the post
    // itself succeeded; none is therefore no proof that the service missed the request.
    auto decrypted = serverKey ? GetDecryptedData(*body.data, *serverKey) : std::nullopt;
    if (decrypted) Debug::Log("--> decryptedResponse: " + LengthText(decrypted->size()));
    Answer(callback, std::move(decrypted));
}

std::string TambleDataManager::GenerateRandomStringUsingMD5(int length) {
    std::array<std::uint8_t, 16> bytes{};
    if (!engine::SecureRandom::Fill(bytes)) Debug::LogError("--> The secure random generator failed");
    // An MD5 hash has 16 bytes, written as 32 hexadecimal characters; that sets the upper bound of
    // the clamp below.
    const std::string hex = engine::Md5::Hex(engine::Md5::Hash(std::span<const std::uint8_t>(bytes)), true);
    // A length of 16 keeps the first half of the text, 40 gives all 32 characters and -1 gives
    // none.
    return hex.substr(0, static_cast<std::size_t>(std::clamp(length, 0, 32)));
}

std::optional<TambleGameConfiguration> TambleDataManager::GetNextGameToPlay() {
    const auto onFire = GetCurrentGameOnFire();
    if (!onFire) return std::nullopt;
    const auto games = ConfigurationManager::TambleGamesConfigurations();
    if (!games) return std::nullopt;
    for (const auto& game : *games) {
        // `onFire` holds a value here, so a configuration without a bundle cannot match it.
        if (game.bundle == onFire) return game;
    }
    return std::nullopt;
}

std::vector<TambleGameConfiguration> TambleDataManager::GetOtherGamesToPlay() {
    const auto onFire = GetCurrentGameOnFire();
    // The parent app is asked for its games only when it names a game on fire; without one the
    // list stays empty, whatever other games exist.
    const auto allGames = onFire ? GetAllGames() : std::nullopt;
    if (!onFire || !allGames) return {};
    const auto parentGames = ConfigurationManager::ParseGames(*allGames);
    const auto known = ConfigurationManager::TambleGamesConfigurations();
    if (!parentGames || !known) return {};

    std::vector<TambleGameConfiguration> result;
    for (const auto& parentGame : *parentGames) {
        if (parentGame.bundle == onFire) continue;
        const auto found = std::find_if(known->begin(), known->end(),
                                        [&](const TambleGameConfiguration& g) { return g.bundle == parentGame.bundle; });
        if (found == known->end()) continue;
        // Works on a copy: the description comes from the configuration and the play date from the
        // parent app, while `known` stays unchanged.
        TambleGameConfiguration game = *found;
        game.lastPlayDate = parentGame.lastPlayDate;
        result.push_back(std::move(game));
    }
    // Sorting comes before the cut to three, so the games left unplayed longest remain: dates 40,
    // 10, 30, 20 end as 10, 20, 30. Games with equal dates keep the parent app's order.
    std::stable_sort(result.begin(), result.end(), [](const auto& a, const auto& b) { return a.lastPlayDate < b.lastPlayDate; });
    if (result.size() > 3) result.resize(3);
    return result;
}

void TambleDataManager::SendEvent(const std::string& eventName, const std::vector<engine::sdk::AnalyticsParameter>* parameters) {
    std::vector<engine::sdk::AnalyticsParameter> all;
    // The caller's list is copied, so the two parameters added below do not appear in it; null
    // stands for no extra parameters.
    if (parameters) all = *parameters;
    all.emplace_back("user_id", GetUserID().value_or(""));
    all.emplace_back("is_vpn", IsVPNEnabled() ? "True" : "False");
    engine::sdk::Analytics::Get().LogEvent(eventName, all);
}

void TambleDataManager::OnApplicationPause(bool paused) {
    // `isGamePaused` starts as true, so the first resume counts as a change and opens a session.
    // Repeated notices are ignored: from the start, pause, resume, resume gives one session.
    if (paused == isGamePaused) return;
    isGamePaused = paused;
    if (paused) return;
    // Reached only on a resume, so the stored date marks when play begins, not when it ends.
    SetLastPlayDate(ThisGame(), static_cast<double>(engine::Clock::UnixTimeSeconds()));
    SendEvent("new_session");
}

}  // namespace Ostrel
