#pragma once
// What the ad-mediation SDK tells about one ad: its unit, format, the network that served it and
// what it paid.

#include <string>

namespace engine::sdk {

struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;  // "BANNER", "INTER" or "REWARDED"
    std::string networkName;
    std::string placement;
    double revenue = 0.0;  // US dollars; -1 when unknown
    // "exact", "publisher_defined", "estimated" or "undefined".
    std::string revenuePrecision;
};

}  // namespace engine::sdk
