#pragma once
// The payload of an ad revenue post ("/pre_ads").

#include <optional>
#include <string>

namespace Ostrel {

struct APIRequestAdsRevenueBodyObject {
    std::optional<std::string> user_id;
    std::optional<std::string> ref_code;
    std::optional<std::string> country;
    std::optional<std::string> currency;
    double reward = 0.0;  // US dollars
    std::optional<std::string> event_id;  // the ad-unit identifier
    bool on_fire = false;

    template <class V>
    void Fields(V& v) {
        v("user_id", user_id);
        v("ref_code", ref_code);
        v("country", country);
        v("currency", currency);
        v("reward", reward);
        v("event_id", event_id);
        v("on_fire", on_fire);
    }
};

}  // namespace Ostrel
