#pragma once
// The remote-configuration SDK: fetch values (respecting a cache expiry), activate the fetched
// ones, read a value as text. DefaultInstance() is the stand-in unless another implementation is
// installed.

#include <string_view>

#include "engine/sdk/ConfigInfo.h"
#include "engine/sdk/ConfigValue.h"
#include "engine/sdk/Task.h"
#include "engine/text/TimeSpan.h"

namespace engine::sdk {

class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    static RemoteConfig& DefaultInstance();
    // Null puts the stand-in back.
    static void Install(RemoteConfig* implementation);

    // Fetches unless the last successful fetch is younger than `cacheExpiration`; the fetched
    // values wait for ActivateAsync.
    virtual Task<> FetchAsync(TimeSpan cacheExpiration) = 0;
    // True when fetched values were made active, false when there was nothing new.
    virtual Task<bool> ActivateAsync() = 0;
    // The active value of a key; an empty StaticValue when there is none.
    [[nodiscard]] virtual ConfigValue GetValue(std::string_view key) const = 0;
    [[nodiscard]] virtual ConfigInfo Info() const = 0;
};

}  // namespace engine::sdk
