#pragma once
// The payload of the rewarded ad's information post (the ad-information service).

#include <optional>
#include <string>

namespace Ostrel {

struct APIRequestAdsInfoBodyObject {
    std::optional<std::string> user_id;
    std::optional<std::string> adUnitIdentifier;
    std::optional<std::string> customData;
    std::optional<std::string> action;
    bool on_fire = false;

    template <class V>
    void Fields(V& v) {
        v("user_id", user_id);
        v("adUnitIdentifier", adUnitIdentifier);
        v("customData", customData);
        v("action", action);
        v("on_fire", on_fire);
    }
};

}  // namespace Ostrel
