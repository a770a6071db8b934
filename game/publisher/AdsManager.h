#pragma once
// The publisher's ads manager: drives the ad-mediation SDK for the interstitial, banner and
// rewarded units and decides when an interstitial may show. Start-up creates it from its template,
// initialises it and asks for the banner once the game scene is up.
//
// Only what start-up calls is declared so far; the implementation comes with the publisher's ads
// layer, and until then no instance can exist, so start-up skips these calls.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/publisher/InterstitialLogicType.h"

namespace Ostrel {

class AdsManager : public engine::Behaviour {
public:
    // The live manager; empty until one was created.
    static inline engine::Ref<AdsManager> instance;

    virtual void Initialize(std::string interstitialId, std::string bannerId, std::string rewardedId,
                            InterstitialLogicType logicType) = 0;
    virtual void ShowBannerAd() = 0;

    // Placeholders until the ads layer lands: no rewarded ad is ever ready.
    [[nodiscard]] static bool IsRewardedVideoAdReady() { return false; }
    static void ShowRewardedVideoAdAfterDelay(std::optional<std::string> customData, float delay,
                                              std::function<void(bool)> callback) {
        if (callback) callback(false);
    }
};

}  // namespace Ostrel
