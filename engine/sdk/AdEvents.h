#pragma once
// The events of one ad format (banner, interstitial or rewarded). Every event names the ad unit.
// The banner raises loaded, load failed, clicked, revenue paid, expanded and collapsed; the
// full-screen formats raise the rest, and only rewarded ads raise received reward.

#include <string>

#include "engine/core/Event.h"
#include "engine/sdk/AdErrorInfo.h"
#include "engine/sdk/AdInfo.h"
#include "engine/sdk/AdReward.h"

namespace engine::sdk {

struct AdEvents {
    using Unit = const std::string&;

    Event<Unit, const AdInfo&> adLoaded;
    Event<Unit, const AdErrorInfo&> adLoadFailed;
    Event<Unit, const AdInfo&> adDisplayed;
    Event<Unit, const AdErrorInfo&, const AdInfo&> adDisplayFailed;
    Event<Unit, const AdInfo&> adClicked;
    Event<Unit, const AdInfo&> adHidden;
    Event<Unit, const AdInfo&> adRevenuePaid;
    Event<Unit, const AdReward&, const AdInfo&> adReceivedReward;
    Event<Unit, const AdInfo&> adExpanded;
    Event<Unit, const AdInfo&> adCollapsed;

    void Clear() {
        adLoaded.Clear();
        adLoadFailed.Clear();
        adDisplayed.Clear();
        adDisplayFailed.Clear();
        adClicked.Clear();
        adHidden.Clear();
        adRevenuePaid.Clear();
        adReceivedReward.Clear();
        adExpanded.Clear();
        adCollapsed.Clear();
    }
};

}  // namespace engine::sdk
