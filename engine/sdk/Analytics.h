#pragma once
// The analytics SDK: named events with typed parameters, and this installation's instance id.
// Get() is the stand-in unless another implementation is installed.

#include <span>
#include <string>
#include <string_view>

#include "engine/sdk/AnalyticsParameter.h"
#include "engine/sdk/Task.h"

namespace engine::sdk {

class Analytics {
public:
    virtual ~Analytics() = default;

    static Analytics& Get();
    // Null puts the stand-in back.
    static void Install(Analytics* implementation);

    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters = {}) = 0;
    // Completes on a later frame with the id, or faults.
    virtual Task<std::string> GetAnalyticsInstanceIdAsync() = 0;
};

}  // namespace engine::sdk
