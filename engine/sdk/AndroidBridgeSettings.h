#pragma once
// What the stand-in Android device answers: the publisher's parent app and its content provider,
// the installed packages and the vibrator (assets/settings/android_bridge.json).

#include <string>
#include <vector>


namespace engine::sdk {

struct AndroidBridgeSettings {
    // One of the publisher's games as the parent app lists it.
    struct ParentAppGame {
        std::string bundle;
        double lastPlayDate = 0.0;  // unix seconds

        template <class V>
        void Fields(V& v) {
            v("bundle", bundle);
            v("lastPlayDate", lastPlayDate);
        }
    };

    // The parent app's package; its content provider answers only while it is installed.
    std::string parentAppPackage = "com.pindwell.tamble";
    // Besides this app itself, which always is.
    std::vector<std::string> installedPackages;
    std::string userId;
    std::string refCode;
    // Bundle of the game on fire; empty for none.
    std::string gameOnFire;
    // Unix seconds at which the fire ends; 0 for no end.
    double gameOnFireEnd = 0.0;
    std::vector<ParentAppGame> games;
    bool vpnEnabled = false;
    // The parent app's answer to each reported interstitial date.
    bool interstitialDateAnswer = false;
    bool hasVibrator = true;

    template <class V>
    void Fields(V& v) {
        v("parentAppPackage", parentAppPackage);
        v("installedPackages", installedPackages);
        v("userId", userId);
        v("refCode", refCode);
        v("gameOnFire", gameOnFire);
        v("gameOnFireEnd", gameOnFireEnd);
        v("games", games);
        v("vpnEnabled", vpnEnabled);
        v("interstitialDateAnswer", interstitialDateAnswer);
        v("hasVibrator", hasVibrator);
    }
};

}  // namespace engine::sdk
