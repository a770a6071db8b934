#pragma once
// The publisher's secrets and service addresses, never committed: read from "secrets.json" in the
// data folder (one JSON object of strings) or from the environment, which wins (VORNAY_ and the
// name in upper snake case: serviceToken -> VORNAY_SERVICE_TOKEN). Values are checked before use
// (the token must fit in a header, keys must be RSA public keys in PEM, service addresses must be
// https or loopback http) and never written to the log.

#include <optional>
#include <string>
#include <string_view>

namespace engine::sdk {

class Secrets {
public:
    static constexpr const char* kFileName = "secrets.json";
    static constexpr const char* kEnvironmentPrefix = "VORNAY_";

    // The names the game uses.
    static constexpr const char* kServiceToken = "serviceToken";          // the web service's access token
    static constexpr const char* kServiceUrl = "serviceUrl";              // the publisher API's base address
    static constexpr const char* kAdInfoUrl = "adInfoUrl";                // the ad-information service
    static constexpr const char* kClientPublicKey = "clientPublicKey";    // requests are encrypted to it
    static constexpr const char* kServerPublicKey = "serverPublicKey";    // replies are recovered with it
    static constexpr const char* kAnalyticsApiSecret = "analyticsApiSecret";
    static constexpr const char* kAnalyticsAppId = "analyticsAppId";
    static constexpr const char* kAnalyticsUrl = "analyticsUrl";                      // the measurement protocol's host
    static constexpr const char* kAnalyticsAppIdParameter = "analyticsAppIdParameter";  // the app id's query name

    // The value of a name, when it is set and passes its check.
    static std::optional<std::string> Get(std::string_view name);

    // True when the web service has all it needs (token, both addresses, both keys). The first
    // time it does not, logs once which names are missing.
    static bool WebServiceEnabled();

    // Reads the file and the environment again (the world was reset, tests).
    static void Reload();

    // "serviceToken" -> "VORNAY_SERVICE_TOKEN".
    static std::string EnvironmentName(std::string_view name);
};

}  // namespace engine::sdk
