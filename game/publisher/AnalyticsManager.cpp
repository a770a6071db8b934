/*
 * Takes an event with its parameters, adds the common ones and hands it to one or both of two
 * routes. The game route converts the values to the SDK's own types and logs at once. The
 * parent-app route reads its settings from Secrets, waits for the analytics instance id, builds a
 * JSON body and posts it from a coroutine. The logging methods are static; the shared `instance`,
 * set in Awake, is needed only because the coroutine has to run on a live object.
 */
#include "game/publisher/AnalyticsManager.h"

#include <iostream>
#include <memory>

#include "engine/assets/Json.h"
#include "engine/assets/Registration.h"
#include "engine/core/Debug.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/Url.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/Secrets.h"
#include "game/publisher/TambleDataManager.h"

namespace Ostrel {

ENGINE_COMPONENT(Ostrel::AnalyticsManager);

using engine::Debug;
using engine::sdk::AnalyticsParameter;
using engine::sdk::Secrets;

namespace {

std::string LengthText(std::size_t size) { return "(" + std::to_string(size) + " characters)"; }

// An empty value becomes JSON null and a string list becomes a JSON array, so this route keeps the
// two kinds that ConvertToAnalyticsParameters drops.
engine::Json ToJson(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> engine::Json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) return nullptr;
            else return engine::Json(v);
        },
        value);
}

}  // namespace

void AnalyticsManager::Awake() {
    // The first object takes the slot and survives scene loads. A second one destroys its own game
    // object and returns before DontDestroyOnLoad, so the registered object stays the same.
    if (!instance) {
        instance = this;
    } else if (instance.Get() != this) {
        Destroy(gameObject());
        return;
    }
    DontDestroyOnLoad(gameObject());
}

void AnalyticsManager::LogEvent(const std::string& eventName, const AnalyticsDictionary& parameters,
                                const std::vector<AnalyticsTarget>& targets) {
    // The caller's dictionary stays as it was.
    AnalyticsDictionary all = parameters;
    // The common entries go in last. If a caller already passed "user_id", the JSON body keeps the
    // value added here, because a later key overwrites an earlier one, while the SDK list carries
    // both entries.
    if (const auto userId = TambleDataManager::GetUserID()) all.emplace_back("user_id", *userId);
    all.emplace_back("is_vpn", std::string(TambleDataManager::IsVPNEnabled() ? "True" : "False"));
    // A target listed twice logs the event twice, and an empty list logs nothing.
    for (const AnalyticsTarget target : targets) {
        if (target == AnalyticsTarget::ParentApp) {
            LogEventParentApp(eventName, all);
        } else if (target == AnalyticsTarget::Game) {
            LogEventGame(eventName, ConvertToAnalyticsParameters(all));
        }
    }
}

void AnalyticsManager::LogEventGame(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) {
    Debug::Log("--> LogEventGame: " + eventName);
    engine::sdk::Analytics::Get().LogEvent(eventName, parameters);
}

std::vector<AnalyticsParameter> AnalyticsManager::ConvertToAnalyticsParameters(const AnalyticsDictionary& parameters) {
    std::vector<AnalyticsParameter> out;
    // A named reference, not a structured binding: the lambda below captures it, which clang
    // (the sanitized build's compiler) accepts from version 16 only.
    for (const auto& entry : parameters) {
        const std::string& key = entry.first;
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, bool>) {
                    // The SDK gets true as 1 and false as 0, while the JSON body keeps real
                    // booleans. "is_vpn" is added as text, so it reads the same on both routes.
                    out.emplace_back(key, std::int64_t{v ? 1 : 0});
                } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::int64_t> ||
                                     std::is_same_v<T, float> || std::is_same_v<T, double> ||
                                     std::is_same_v<T, std::string>) {
                    out.emplace_back(key, v);
                } else {
                    // Only this entry is left out; the event is still logged with the remaining
                    // ones.
                    std::cout << "Unsupported type for key '" << key << "'" << std::endl;
                }
            },
            entry.second);
    }
    return out;
}

std::string AnalyticsManager::MeasurementBody(const std::string& instanceId, const std::string& eventName,
                                              const AnalyticsDictionary& parameters) {
    engine::Json params = engine::Json::object();
    for (const auto& [key, value] : parameters) params[key] = ToJson(value);
    engine::Json body = engine::Json::object();
    body["app_instance_id"] = instanceId;
    // The endpoint's "events" member is a list, so the single event is wrapped in an array even
    // though one is sent per request.
    body["events"] = engine::Json::array({engine::Json{{"name", eventName}, {"params", params}}});
    return body.dump();
}

void AnalyticsManager::LogEventParentApp(const std::string& eventName, const AnalyticsDictionary& parameters) {
    Debug::Log("--> LogEventParentApp: " + eventName);
    const auto url = Secrets::Get(Secrets::kAnalyticsUrl);
    const auto appIdName = Secrets::Get(Secrets::kAnalyticsAppIdParameter);
    const auto appId = Secrets::Get(Secrets::kAnalyticsAppId);
    const auto apiSecret = Secrets::Get(Secrets::kAnalyticsApiSecret);
    // All four settings must be present, and they are checked before the instance id is requested.
    if (!url || !appIdName || !appId || !apiSecret) {
        Debug::Log("--> LogEventParentApp: the measurement protocol is not configured; nothing is sent");
        return;
    }
    if (!instance) {
        Debug::Log("--> LogEventParentApp: no analytics manager in the scene; nothing is sent");
        return;
    }
    std::vector<std::pair<std::string, std::string>> query = {{*appIdName, *appId}, {ApiSecretParameter, *apiSecret}};
    const std::string address = *url + CollectPath;
    engine::Ref<AnalyticsManager> self = instance;
    // The continuation runs after this method has returned, so it captures copies; references to
    // the caller's name and parameters would dangle by then.
    engine::sdk::Analytics::Get().GetAnalyticsInstanceIdAsync().ContinueWithOnMainThread(
        [self, address, query, eventName, parameters](const engine::sdk::Task<std::string>& task) {
            if (task.IsFaulted()) {
                Debug::LogError("--> Error retrieving Analytics Instance ID: " + task.Exception());
                return;
            }
            // A task that did not complete successfully, or an empty id, drops the event without a
            // log line.
            if (!task.IsCompletedSuccessfully() || task.Result().empty()) return;
            // The manager may have been destroyed while the id was being fetched, so it is looked
            // up again before the coroutine starts on it.
            AnalyticsManager* manager = self.Get();
            if (!manager) return;
            const std::string json = MeasurementBody(task.Result(), eventName, parameters);
            Debug::Log("--> Start sending event to main app: " + LengthText(json.size()));
            manager->StartCoroutine(manager->PostRequest(address, json, query));
        });
}

// The arguments are taken by value because the coroutine goes on after its caller has returned,
// and references could dangle across the co_await.
engine::Routine AnalyticsManager::PostRequest(std::string url, std::string json,
                                              std::vector<std::pair<std::string, std::string>> queryParams) {
    if (!queryParams.empty()) {
        std::string query;
        for (const auto& [key, value] : queryParams) {
            // The separator is added only once something precedes it: {"id","1"} and {"k","a&b"}
            // give "id=1&k=a%26b". `url` must not already have a query, since "?" is put in front
            // below.
            query += (query.empty() ? "" : "&") + engine::Url::EscapeURL(key) + "=" + engine::Url::EscapeURL(value);
        }
        url += "?" + query;
    }
    auto request = engine::HttpRequest::Post(url, json);
    request->SetRequestHeader("Content-Type", "application/json");
    // Headers, timeouts and the reply limit have to be set before the request is sent.
    request->SetConnectTimeout(TambleDataManager::PostConnectTimeout);
    request->SetTimeout(TambleDataManager::PostTimeout);
    request->SetMaxResponseBytes(TambleDataManager::MaxReplyBytes);
    co_await request->SendWebRequest();
    // The address holds the API secret: it is never logged.
    if (request->result() == engine::HttpResult::Success) {
        Debug::Log("--> Success: " + LengthText(request->data().size()));
    } else {
        Debug::Log("--> Error: " + LengthText(request->data().size()));
        Debug::LogError("Error: " + request->error());
    }
}

}  // namespace Ostrel
