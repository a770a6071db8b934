#pragma once
// Logs named events with the publisher's common parameters ("user_id" when the parent app gives
// one, "is_vpn") to this app's analytics SDK and, on request, to the measurement-protocol endpoint
// on the parent app's behalf. Placed in the start-up scene; no code creates it. LogEvent is
// static: without a live instance the SDK still gets its events, and a parent-app event is only
// logged.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/sdk/AnalyticsParameter.h"
#include "game/publisher/AnalyticsTarget.h"

namespace Ostrel {

// A parameter value as callers hand it over; a list or no value is not a kind the SDK takes.
using AnalyticsValue =
    std::variant<std::monostate, int, std::int64_t, float, double, std::string, bool, std::vector<std::string>>;
// Entries in the order they were added.
using AnalyticsDictionary = std::vector<std::pair<std::string, AnalyticsValue>>;

class AnalyticsManager : public engine::Behaviour {
public:
    static constexpr const char* CollectPath = "/mp/collect";
    static constexpr const char* ApiSecretParameter = "api_secret";

    // The live one; it stores itself here when created.
    static inline engine::Ref<AnalyticsManager> instance;

    void Awake() override;

    // Adds the common parameters to a copy of `parameters` and logs it to each target in order.
    static void LogEvent(const std::string& eventName, const AnalyticsDictionary& parameters,
                         const std::vector<AnalyticsTarget>& targets);
    static void LogEventGame(const std::string& eventName, const std::vector<engine::sdk::AnalyticsParameter>& parameters);
    static void LogEventParentApp(const std::string& eventName, const AnalyticsDictionary& parameters);
    [[nodiscard]] static std::vector<engine::sdk::AnalyticsParameter> ConvertToAnalyticsParameters(
        const AnalyticsDictionary& parameters);
    // The measurement-protocol body: {"app_instance_id": ..., "events": [{"name": ..., "params": {...}}]}.
    [[nodiscard]] static std::string MeasurementBody(const std::string& instanceId, const std::string& eventName,
                                                     const AnalyticsDictionary& parameters);
    // Query pairs are URL-escaped and joined in order; nothing is called back.
    engine::Routine PostRequest(std::string url, std::string json,
                                std::vector<std::pair<std::string, std::string>> queryParams);

    template <class V>
    void Fields(V&) {}
};

}  // namespace Ostrel
