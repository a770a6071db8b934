#pragma once
// Stand-in until the framework ads module lands: the interstitial request of the game flow.

#include <functional>

namespace Vornay {

class AdsManager {
public:
    using InterstitialCallback = std::function<void(bool)>;
    static void ShowInterstitial(InterstitialCallback callback, bool ignoreConditions = false) {}
};

}  // namespace Vornay
