#pragma once
// What the remote-configuration SDK knows about its last fetch.

#include "engine/core/Enum.h"
#include "engine/text/DateTime.h"

namespace engine::sdk {

// Pending: no fetch has ended yet, or one is running.
ENGINE_ENUM(LastFetchStatus, Success = 0, Failure = 1, Pending = 2)
ENGINE_ENUM(FetchFailureReason, Invalid = 0, Throttled = 1, Error = 2)

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    // Meaningful after a failure.
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    // When the last successful fetch ended (UTC); the minimum value before any.
    DateTime fetchTime;
    // Until when fetches are refused after a throttled one (UTC).
    DateTime throttledEndTime;
};

}  // namespace engine::sdk
