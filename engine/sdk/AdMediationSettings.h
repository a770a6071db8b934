#pragma once
// How the stand-in ad network behaves by default (assets/settings/ad_mediation.json): every load
// succeeds after a short delay and every ad shows, pays and closes by itself, so a headless run
// plays through its ads. Tests script single outcomes on top (AdMediationStandIn).

#include <string>

namespace engine::sdk {

struct AdMediationSettings {
    std::string countryCode = "US";
    double initializeDelay = 0.1;  // seconds of real time
    double loadDelay = 0.5;
    // How long a full-screen ad stays up before it closes by itself; 0 keeps it until Close.
    double adDuration = 1.0;
    bool loadsSucceed = true;
    bool showsSucceed = true;
    bool grantsReward = true;
    double revenue = 0.0015;
    std::string revenuePrecision = "exact";
    std::string networkName = "StandIn";
    std::string rewardLabel = "coins";
    int rewardAmount = 1;

    template <class V>
    void Fields(V& v) {
        v("countryCode", countryCode);
        v("initializeDelay", initializeDelay);
        v("loadDelay", loadDelay);
        v("adDuration", adDuration);
        v("loadsSucceed", loadsSucceed);
        v("showsSucceed", showsSucceed);
        v("grantsReward", grantsReward);
        v("revenue", revenue);
        v("revenuePrecision", revenuePrecision);
        v("networkName", networkName);
        v("rewardLabel", rewardLabel);
        v("rewardAmount", rewardAmount);
    }
};

}  // namespace engine::sdk
