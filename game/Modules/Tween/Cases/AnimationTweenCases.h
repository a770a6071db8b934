/*
 * Declares a wait case that polls an animation through a Ref, and the static factory that creates
 * it with a delay, a time-scale choice and an update method.
 */
#pragma once
// Waiting for a legacy animation component to stop playing.

#include <memory>

#include "engine/animation/Animation.h"
#include "engine/core/Ref.h"
#include "game/Modules/Tween/TweenCase.h"
#include "game/Modules/Tween/UpdateMethod.h"

namespace Vornay {

class AnimationTweenCases {
public:
    class Wait final : public TweenCase {
    public:
        explicit Wait(engine::Animation* animation);
        // Invoke uses the reference unchecked, so this must be true before each call to it.
        bool Validate() override { return animation.Get() != nullptr; }
        void Invoke(float) override;
        // Nothing to write at the end, since the wait only observes.
        void DefaultComplete() override {}

    private:
        engine::Ref<engine::Animation> animation;
    };

    static std::shared_ptr<Wait> WaitForEnd(engine::Animation* tweenObject, float delay = 0.0f,
                                            bool unscaledTime = false,
                                            UpdateMethod updateMethod = UpdateMethod::PerFrame);
};

}  // namespace Vornay
