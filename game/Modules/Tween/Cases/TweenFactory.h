#pragma once
// The common tail of every factory: configure the fresh case and start it.

#include <memory>
#include <utility>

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

    // Makes the case for `target` and starts it. A factory given no target still returns a case
    // (so chained calls work); the case stops silently at its first pass, as for a destroyed
    // target, and the error names the factory.
    template <class Case, class Target, class... Args>
    static std::shared_ptr<Case> Make(const char* factory, Target* target, float time, float delay, bool unscaledTime,
                                      UpdateMethod updateMethod, Args&&... args) {
        if (!target) ReportMissingTarget(factory);
        return Start(std::make_shared<Case>(target, std::forward<Args>(args)...), time, delay, unscaledTime,
                     updateMethod);
    }

    static void ReportMissingTarget(const char* factory);
};

}  // namespace Vornay
