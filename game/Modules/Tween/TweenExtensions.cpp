#include "game/Modules/Tween/TweenExtensions.h"

namespace Vornay {

bool TweenExtensions::KillActive(const std::shared_ptr<TweenCase>& tweenCase) {
    if (!tweenCase || !tweenCase->IsActive()) return false;
    tweenCase->Kill();
    return true;
}

bool TweenExtensions::CompleteActive(const std::shared_ptr<TweenCase>& tweenCase) {
    // A killed case is never stepped again, so marking it completed would report a finish that
    // cannot happen.
    if (!tweenCase || !tweenCase->IsActive() || tweenCase->IsCompleted()) return false;
    tweenCase->Complete();
    return true;
}

}  // namespace Vornay
