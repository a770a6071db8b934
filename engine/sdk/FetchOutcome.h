#pragma once
// How the stand-in's next remote-configuration fetch ends: the task's ending and what the fetch
// information reports afterwards (tests and the headless run script these).

#include <optional>
#include <string>

#include "engine/sdk/ConfigInfo.h"
#include "engine/sdk/Task.h"

namespace engine::sdk {

struct FetchOutcome {
    TaskStatus task = TaskStatus::RanToCompletion;
    // What Info() reports once the fetch ended; none keeps the earlier status (a cancelled fetch).
    std::optional<LastFetchStatus> status = LastFetchStatus::Success;
    FetchFailureReason failureReason = FetchFailureReason::Invalid;
    // Throttled fetches: the throttle ends this long after the fetch ended.
    double throttleSeconds = 0.0;
    // The fault's text.
    std::string message;

    // The values of the configuration file are fetched.
    static FetchOutcome Completed() { return {}; }
    static FetchOutcome Faulted(std::string why = "Fetch failed") {
        return {TaskStatus::Faulted, LastFetchStatus::Failure, FetchFailureReason::Error, 0.0, std::move(why)};
    }
    static FetchOutcome Throttled(double seconds) {
        return {TaskStatus::Faulted, LastFetchStatus::Failure, FetchFailureReason::Throttled, seconds, "Fetch throttled"};
    }
    static FetchOutcome Canceled() { return {TaskStatus::Canceled, std::nullopt, FetchFailureReason::Invalid, 0.0, {}}; }
};

}  // namespace engine::sdk
