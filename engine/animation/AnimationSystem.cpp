#include "engine/animation/AnimationSystem.h"

#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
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
        const std::vector<Ref<Animation>> list = animations;
        for (const auto& ref : list) {
            Animation* a = ref.Get();
            if (a && a->isActiveAndEnabled()) a->Step(Time::deltaTime());
        }
        std::erase_if(animations, [](const Ref<Animation>& r) { return r.Get() == nullptr; });
    }

    void OnReset() override {
        animators.clear();
        animations.clear();
    }

    void StepAnimators(bool physicsStep) {
        const std::vector<Ref<Animator>> list = animators;
        for (const auto& ref : list) {
            Animator* a = ref.Get();
            if (!a || !a->isActiveAndEnabled()) continue;
            const AnimatorUpdateMode mode = a->updateMode();
            if ((mode == AnimatorUpdateMode::AnimatePhysics) != physicsStep) continue;
            a->Step(mode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
        }
        std::erase_if(animators, [](const Ref<Animator>& r) { return r.Get() == nullptr; });
    }

    std::vector<Ref<Animator>> animators;
    std::vector<Ref<Animation>> animations;
};

Clock& TheClock() {
    static Clock clock;
    return clock;
}

[[maybe_unused]] Clock& registered = TheClock();

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T* item) {
    for (const auto& r : list) {
        if (r.Get() == item) return;
    }
    list.emplace_back(item);
}

template <class T>
void RemoveItem(std::vector<Ref<T>>& list, T* item) {
    std::erase_if(list, [item](const Ref<T>& r) { return r.Get() == item || r.Get() == nullptr; });
}

}  // namespace

void AnimationSystem::Add(Animator* animator) { AddOnce(TheClock().animators, animator); }
void AnimationSystem::Remove(Animator* animator) { RemoveItem(TheClock().animators, animator); }
void AnimationSystem::Add(Animation* animation) { AddOnce(TheClock().animations, animation); }
void AnimationSystem::Remove(Animation* animation) { RemoveItem(TheClock().animations, animation); }

}  // namespace engine
