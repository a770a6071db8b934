#pragma once
// Placeholder of the rewarded claim: answered at once, nothing shown.

#include <functional>

#include "engine/core/Behaviour.h"

namespace Ostrel {

class RewardedVideoManager : public engine::Behaviour {
public:
    void ShowRewardedVideoAd(std::function<void()> callback) {
        if (callback) callback();
    }
};

}  // namespace Ostrel
