#pragma once
// Why an ad did not load or could not be shown.

#include <string>

namespace engine::sdk {

struct AdErrorInfo {
    int code = 0;
    std::string message;

    static constexpr int kUnspecified = -1;
    static constexpr int kNoFill = 204;
    static constexpr int kDisplayFailed = -4205;
    static constexpr int kAlreadyShowing = -23;
    static constexpr int kNotReady = -24;
};

}  // namespace engine::sdk
