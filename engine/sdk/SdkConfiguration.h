#pragma once
// What the ad-mediation SDK reports once it is initialised.

#include <string>

namespace engine::sdk {

struct SdkConfiguration {
    bool isSuccessfullyInitialized = false;
    // ISO 3166 alpha-2 code of the device's country ("US").
    std::string countryCode;
};

}  // namespace engine::sdk
