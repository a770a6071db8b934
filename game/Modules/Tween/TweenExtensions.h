#pragma once
// Stopping and finishing stored cases; every function accepts an empty handle.

#include <memory>
#include <ranges>

#include "game/Modules/Tween/TweenCase.h"

namespace Vornay {

class TweenExtensions {
public:
    // Kills the case if it exists and is active; true when it did.
    static bool KillActive(const std::shared_ptr<TweenCase>& tweenCase);
    // Marks an active, not yet completed case completed (state 1, unpaused); true when it did.
    static bool CompleteActive(const std::shared_ptr<TweenCase>& tweenCase);

    // Over any collection of case handles; empty handles are passed over.
    template <std::ranges::range Cases>
    static void KillActive(const Cases& tweenCases) {
        for (const auto& c : tweenCases) {
            if (c && c->IsActive()) c->Kill();
        }
    }
    template <std::ranges::range Cases>
    static void CompleteActive(const Cases& tweenCases) {
        for (const auto& c : tweenCases) {
            if (c && c->IsActive()) c->Complete();
        }
    }
    template <std::ranges::range Cases>
    static void KillActive(const Cases* tweenCases) {
        if (tweenCases) KillActive(*tweenCases);
    }
    template <std::ranges::range Cases>
    static void CompleteActive(const Cases* tweenCases) {
        if (tweenCases) CompleteActive(*tweenCases);
    }
};

}  // namespace Vornay
