#pragma once
// Sits on the level-complete page: the Multiply flow. Posts the rewarded ad's information with a
// random code to the web service, then shows the rewarded ad with that code as its custom data.
// The page's content ("CompleteContent") is locked meanwhile.

#include <functional>

#include "engine/core/Behaviour.h"

namespace Ostrel {

class RewardedVideoManager : public engine::Behaviour {
public:
    static constexpr const char* CompleteContentName = "CompleteContent";

    // `callback` runs exactly once on every road (nothing ready, failed post, ad failed, ad closed).
    void ShowRewardedVideoAd(std::function<void()> callback);

    template <class V>
    void Fields(V&) {}
};

}  // namespace Ostrel
