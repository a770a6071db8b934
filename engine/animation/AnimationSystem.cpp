/*
 * Holds the lists of animators and legacy animations and steps them from the engine's callbacks.
 * Components add and remove themselves through the static functions, which forward to a single
 * Clock. Each pass walks a snapshot, skips what is gone or disabled, then prunes the list.
 */
#include "engine/animation/AnimationSystem.h"

#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/RefList.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

class Clock final : public EngineSystem {
public:
    Clock() { Engine::Get().RegisterSystem(this); }

    void OnFixedStep() override { StepAnimators(true); }

    void OnPostUpdate() override {
        StepAnimators(false);
        // Snapshot: a finished animation's owner may add or remove others.
        for (const auto& ref : animations.Snapshot()) {
            Animation* a = ref.Get();
            if (a && a->isActiveAndEnabled()) a->Step(Time::deltaTime());
        }
        animations.Prune();
    }

    void OnReset() override {
        animators.Clear();
        animations.Clear();
    }

    void StepAnimators(bool physicsStep) {
        for (const auto& ref : animators.Snapshot()) {
            Animator* a = ref.Get();
            if (!a || !a->isActiveAndEnabled()) continue;
            const AnimatorUpdateMode mode = a->updateMode();
            // Each animator moves in just one of the two passes: AnimatePhysics in the fixed step,
            // the other modes after the updates.
            if ((mode == AnimatorUpdateMode::AnimatePhysics) != physicsStep) continue;
            a->Step(mode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
        }
        animators.Prune();
    }

    RefList<Animator> animators;
    RefList<Animation> animations;
};

// A function-local static, so the clock exists as soon as the first caller needs it, whatever the
// order of static initialisation.
Clock& TheClock() {
    static Clock clock;
    return clock;
}

// Makes the clock register itself at start-up, before any component asks for it.
[[maybe_unused]] Clock& registered = TheClock();

}  // namespace

void AnimationSystem::Add(Animator* animator) { TheClock().animators.Add(animator); }
void AnimationSystem::Remove(Animator* animator) { TheClock().animators.Remove(animator); }
void AnimationSystem::Add(Animation* animation) { TheClock().animations.Add(animation); }
void AnimationSystem::Remove(Animation* animation) { TheClock().animations.Remove(animation); }

}  // namespace engine
