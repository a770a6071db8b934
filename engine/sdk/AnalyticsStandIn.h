#pragma once
// Analytics without a backend: each event becomes one JSON line in "analytics.jsonl" in the data
// folder ({"time": unix seconds, "name": ..., "params": {...}}), after the checks the real SDK
// makes (names of 1 to 40 letters, digits and underscores starting with a letter, no reserved
// prefix, at most 25 parameters, string values up to 100 characters). The instance id is made
// once per data folder and kept there.

#include <optional>
#include <string>

#include "engine/sdk/Analytics.h"

namespace engine::sdk {

class AnalyticsStandIn : public Analytics {
public:
    static constexpr const char* kLogFileName = "analytics.jsonl";
    static constexpr const char* kInstanceIdFileName = "analytics_instance_id";
    static constexpr std::size_t kMaxNameLength = 40;
    static constexpr std::size_t kMaxParameters = 25;
    static constexpr std::size_t kMaxStringValueLength = 100;

    static AnalyticsStandIn& Instance();

    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters = {}) override;
    Task<std::string> GetAnalyticsInstanceIdAsync() override;

    // Scripting: the next instance-id request faults with this message.
    void FailNextInstanceId(std::string message) { nextInstanceIdFault_ = std::move(message); }
    // Real-time delay before an instance-id request completes.
    void SetInstanceIdDelay(double seconds) { instanceIdDelay_ = seconds; }

    // Back to the defaults (the world was reset).
    void Reset();

private:
    AnalyticsStandIn();
    std::string LoadOrCreateInstanceId();

    std::optional<std::string> nextInstanceIdFault_;
    double instanceIdDelay_ = kDefaultInstanceIdDelay;
    bool reportedWriteFailure_ = false;
    static constexpr double kDefaultInstanceIdDelay = 0.1;
};

}  // namespace engine::sdk
