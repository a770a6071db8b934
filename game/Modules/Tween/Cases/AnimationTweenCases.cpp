/*
 * Builds a wait that changes nothing on the animation and finishes once it is no longer playing.
 * The factory passes kEndless where other cases pass a duration, which leaves the ending to the
 * check in Invoke.
 */
#include "game/Modules/Tween/Cases/AnimationTweenCases.h"

#include "game/Modules/Tween/Cases/SystemTweenCases.h"
#include "game/Modules/Tween/Cases/TweenFactory.h"

namespace Vornay {

AnimationTweenCases::Wait::Wait(engine::Animation* animation_) : animation(animation_) {
    if (animation_) parentObject = animation_->gameObject();
}

void AnimationTweenCases::Wait::Invoke(float) {
    // If the animation is already stopped at the first call, the wait completes right there.
    if (!animation->isPlaying()) MarkCompleted();
}

std::shared_ptr<AnimationTweenCases::Wait> AnimationTweenCases::WaitForEnd(engine::Animation* tweenObject, float delay,
                                                                           bool unscaledTime,
                                                                           UpdateMethod updateMethod) {
    return TweenFactory::Make<Wait>("WaitForEnd", tweenObject, SystemTweenCases::kEndless, delay, unscaledTime,
                                    updateMethod);
}

}  // namespace Vornay
