#pragma once
// Remote configuration without a backend. A fetch reads the values from "remote_config.json" in
// the data folder when there is one, else from assets/settings/remote_config.json: one JSON
// object whose members are the keys; a string member is the value as it is, any other member is
// its compact JSON text. Fetches end after a short real-time delay, as scripted (completed by
// default); throttled fetches refuse further fetches until the throttle ends.

#include <deque>
#include <map>
#include <string>

#include "engine/sdk/FetchOutcome.h"
#include "engine/sdk/RemoteConfig.h"

namespace engine::sdk {

class RemoteConfigStandIn : public RemoteConfig {
public:
    static constexpr const char* kFileName = "remote_config.json";
    static constexpr const char* kAssetPath = "settings/remote_config";
    static constexpr double kDefaultFetchDelay = 0.25;

    static RemoteConfigStandIn& Instance();

    Task<> FetchAsync(TimeSpan cacheExpiration) override;
    Task<bool> ActivateAsync() override;
    [[nodiscard]] ConfigValue GetValue(std::string_view key) const override;
    [[nodiscard]] ConfigInfo Info() const override { return info_; }

    // Scripting: the next fetches that reach the "server" end like these, in order; then completed.
    void QueueFetchOutcome(FetchOutcome outcome) { outcomes_.push_back(std::move(outcome)); }
    void SetFetchDelay(double seconds) { fetchDelay_ = seconds; }
    // Fetches that reached the "server" (not answered from the cache or refused by a throttle).
    [[nodiscard]] int serverFetchCount() const { return serverFetches_; }

    // No values, no fetch history, default delay (the world was reset).
    void Reset();

private:
    RemoteConfigStandIn();
    // The configuration file's values; false (with `error`) when it is not a JSON object.
    static bool ReadValues(std::map<std::string, std::string>& values, std::string& error);

    std::map<std::string, std::string> staged_;
    std::map<std::string, std::string> active_;
    bool hasStaged_ = false;
    bool hasFetched_ = false;
    ConfigInfo info_;
    std::deque<FetchOutcome> outcomes_;
    double fetchDelay_ = kDefaultFetchDelay;
    int serverFetches_ = 0;
};

}  // namespace engine::sdk
