#pragma once
// The common tail of every factory: configure the fresh case and start it.

#include <memory>

#include "game/Modules/Tween/TweenCase.h"
#include "game/Modules/Tween/UpdateMethod.h"

namespace Vornay {

class TweenFactory {
public:
    template <class Case>
    static std::shared_ptr<Case> Start(std::shared_ptr<Case> tweenCase, float time, float delay, bool unscaledTime,
                                       UpdateMethod updateMethod) {
        tweenCase->SetDelay(delay);
        tweenCase->SetDuration(time);
        tweenCase->SetUnscaledMode(unscaledTime);
        tweenCase->SetUpdateMethod(updateMethod);
        tweenCase->StartTween();
        return tweenCase;
    }

    // A factory given no target still returns a case (so chained calls work); the case stops
    // silently at its first pass, as for a destroyed target. The error names the factory.
    static void ReportMissingTarget(const char* factory);
};

}  // namespace Vornay
