/*
 * A plain data holder whose Fields hands a visitor each member by reference together with its key,
 * so the same list can serve for reading and for writing. A newly made object has its switches
 * off, its numbers at zero and its texts unset.
 */
#pragma once
// The publisher's ad policy as "ad_setup" holds it (after its human-readable keys were renamed).

#include <optional>
#include <string>

namespace Ostrel {

struct AdsConfiguration {
    bool isInterstitialLevelStartEnabled = false;
    float interstitialDelayDuration = 0.0f;  // seconds
    double interstitialRevenueDropMultiplier = 0.0;
    int interstitialsMinNumberBeforeDropMultiplier = 0;
    int interstitialDisablePeriod = 0;  // seconds
    int gameOnFirePeriod = 0;           // seconds
    int gamePlayDuration = 0;           // seconds
    bool isRewardedEnabled = false;
    bool onFireAlertEnabled = false;
    int onFireAlertSkipCount = 0;
    // An optional keeps "no text given" apart from an empty text, so readers must check for a
    // value before using it.
    std::optional<std::string> onFireDefaultAlertType;
    std::optional<std::string> onFireAdditionalAlertType;
    int onFireAdditionalAlertSkipCount = 0;
    std::optional<std::string> allGamesAppStoreURLString;
    std::optional<std::string> allGamesGooglePlayURLString;

    template <class V>
    void Fields(V& v) {
        // The quoted keys are the names under which the values are visited. Renaming a member must
        // leave its key alone, or policy data that uses the old key no longer matches.
        v("isInterstitialLevelStartEnabled", isInterstitialLevelStartEnabled);
        v("interstitialDelayDuration", interstitialDelayDuration);
        v("interstitialRevenueDropMultiplier", interstitialRevenueDropMultiplier);
        v("interstitialsMinNumberBeforeDropMultiplier", interstitialsMinNumberBeforeDropMultiplier);
        v("interstitialDisablePeriod", interstitialDisablePeriod);
        v("gameOnFirePeriod", gameOnFirePeriod);
        v("gamePlayDuration", gamePlayDuration);
        v("isRewardedEnabled", isRewardedEnabled);
        v("onFireAlertEnabled", onFireAlertEnabled);
        v("onFireAlertSkipCount", onFireAlertSkipCount);
        v("onFireDefaultAlertType", onFireDefaultAlertType);
        v("onFireAdditionalAlertType", onFireAdditionalAlertType);
        v("onFireAdditionalAlertSkipCount", onFireAdditionalAlertSkipCount);
        v("allGamesAppStoreURLString", allGamesAppStoreURLString);
        v("allGamesGooglePlayURLString", allGamesGooglePlayURLString);
    }
};

}  // namespace Ostrel
